/*
 * Puts owning C++ types around libxml2 results. ParseXml gives the tree to an XmlDocument, and the
 * node helpers copy each string that libxml2 allocates into a std::string before XmlText frees it.
 * Nodes belong to their document, so it must outlive them.
 */
#include "xmldocument.h"

#include <libxml/parser.h>

#include <charconv>
#include <climits>

namespace OQ {

namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct XmlFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};
using XmlText = std::unique_ptr<xmlChar, XmlFree>;

const xmlChar* XmlName(const char* name) { return reinterpret_cast<const xmlChar*>(name); }

std::string ToString(const XmlText& text) { return std::string(reinterpret_cast<const char*>(text.get())); }

}  // namespace

XmlDocument ParseXml(std::string_view bytes) {
    // xmlReadMemory takes its length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    return XmlDocument(
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, kParseOptions));
}

// The type is tested first because libxml2 names other nodes too: a text node is called "text".
bool IsXmlElement(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, XmlName(name)) != 0;
}

std::optional<std::string> XmlAttribute(const xmlNode* node, const char* name) {
    const XmlText value(xmlGetProp(node, XmlName(name)));
    if (!value) {
        return std::nullopt;
    }
    return ToString(value);
}

std::string XmlContent(const xmlNode* node) {
    const XmlText content(xmlNodeGetContent(node));
    return content ? ToString(content) : std::string();
}

std::optional<unsigned> DecimalValue(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit: "12a" reads 12 but leaves end at 'a', so it is
    // refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace OQ
