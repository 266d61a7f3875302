#pragma once
// The one way the plug-in reads XML that comes from outside (a local configuration file,
// a server's reply). Neither needs a document type declaration, so a text that has one is
// refused: the parser stops where the declaration begins, before any entity of it is
// declared, and no entity other than the five predefined ones can ever be expanded (an
// entity repeated inside another would make a small text grow without bound where its
// value is read). Documents are parsed with libxml2 without network access, without
// entity substitution and within libxml2's default size limits, under an
// external-entity loader that refuses every request; a text larger than MaxBytes is
// refused before it reaches the parser. A refused or malformed text gives no document,
// and nothing is reported.

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace SafeXml {

inline constexpr std::size_t MaxBytes = 1024 * 1024;

struct DocumentFreer {
    void operator()(xmlDoc* document) const;
};
using Document = std::unique_ptr<xmlDoc, DocumentFreer>;

// The document of the text, or none (also for a text with a document type declaration).
Document ParseMemory(std::string_view text);
// The document of a regular file of at most MaxBytes, or none.
Document ParseFile(const std::string& path);
// The name of the document's root element; empty without a document or a root.
std::string RootName(const Document& document);
// The text content of a node (an attribute's value), as UTF-8.
std::string NodeText(const xmlNode* node);

}  // namespace SafeXml
