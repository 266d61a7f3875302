#include "stringset.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <climits>
#include <memory>

namespace OQ {

namespace {

// No network, and no diagnostics on the standard error: a set that does not parse
// simply holds no texts.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct XmlFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};
using XmlText = std::unique_ptr<xmlChar, XmlFree>;

struct XmlDocFree {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

const xmlChar* XmlName(const char* name) { return reinterpret_cast<const xmlChar*>(name); }

bool IsElement(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, XmlName(name)) != 0;
}

std::optional<UINT> IdOf(const xmlNode* node) {
    const XmlText attribute(xmlGetProp(node, XmlName("id")));
    if (!attribute) {
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(attribute.get()));
    UINT id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

std::string TextOf(const xmlNode* node) {
    const XmlText content(xmlNodeGetContent(node));
    return content ? std::string(reinterpret_cast<const char*>(content.get())) : std::string();
}

}  // namespace

std::optional<std::string> FindInStringSet(std::string_view document, UINT id) {
    if (document.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const std::unique_ptr<xmlDoc, XmlDocFree> parsed(
        xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr, kParseOptions));
    if (!parsed) {
        return std::nullopt;
    }
    const xmlNode* root = xmlDocGetRootElement(parsed.get());
    if (root == nullptr || !IsElement(root, "strings")) {
        return std::nullopt;
    }
    for (const xmlNode* node = root->children; node != nullptr; node = node->next) {
        if (IsElement(node, "string") && IdOf(node) == id) {
            return TextOf(node);
        }
    }
    return std::nullopt;
}

}  // namespace OQ
