#pragma once
// An immutable resource value: the image's module and id (0 and 0 without an image)
// and the text.

#include "text/iresourceobject.h"

namespace Resource {

class ResourceObject final : public IResourceObject {
public:
    ResourceObject(HINSTANCE imageModule, UINT imageId, std::wstring text);

    std::wstring getText() const override;
    std::pair<HINSTANCE, UINT> getImage() const override;

private:
    const HINSTANCE m_imageModule;
    const UINT m_imageId;
    const std::wstring m_text;
};

}  // namespace Resource
