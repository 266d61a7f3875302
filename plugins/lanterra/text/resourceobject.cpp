/*
 * Keeps the values given at construction and returns the text as a copy, so a caller may change
 * what it receives.
 */
#include "text/resourceobject.h"

namespace Resource {

ResourceObject::ResourceObject(HINSTANCE imageModule, UINT imageId, std::wstring text)
    : m_imageModule(imageModule), m_imageId(imageId), m_text(std::move(text)) {}

std::wstring ResourceObject::getText() const { return m_text; }

std::pair<HINSTANCE, UINT> ResourceObject::getImage() const { return {m_imageModule, m_imageId}; }

}  // namespace Resource
