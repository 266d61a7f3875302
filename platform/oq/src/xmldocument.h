#pragma once
// Reading the library's XML resources with libxml2: never from the network, never
// loading or substituting entities, and without diagnostics on the standard error (a
// resource that does not parse is simply not there).

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace OQ {

struct XmlDocumentFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocumentFree>;

// The parsed document, or null when the bytes are no well-formed XML.
XmlDocument ParseXml(std::string_view bytes);

// Whether the node is an element of that name.
bool IsXmlElement(const xmlNode* node, const char* name);

// The attribute's value as UTF-8, or nothing when the element has no such attribute.
std::optional<std::string> XmlAttribute(const xmlNode* node, const char* name);

// The element's whole text content as UTF-8.
std::string XmlContent(const xmlNode* node);

// A number written in decimal digits only (no sign, no blanks) that fits in 32 bits.
std::optional<unsigned> DecimalValue(std::string_view text);

}  // namespace OQ
