#include "stringset.h"

#include "xmldocument.h"

namespace OQ {

namespace {

std::optional<UINT> IdOf(const xmlNode* node) {
    const std::optional<std::string> text = XmlAttribute(node, "id");
    return text ? DecimalValue(*text) : std::nullopt;
}

}  // namespace

std::optional<std::string> FindInStringSet(std::string_view document, UINT id) {
    const XmlDocument parsed = ParseXml(document);
    if (!parsed) {
        return std::nullopt;
    }
    const xmlNode* root = xmlDocGetRootElement(parsed.get());
    if (root == nullptr || !IsXmlElement(root, "strings")) {
        return std::nullopt;
    }
    for (const xmlNode* node = root->children; node != nullptr; node = node->next) {
        if (IsXmlElement(node, "string") && IdOf(node) == id) {
            return XmlContent(node);
        }
    }
    return std::nullopt;
}

}  // namespace OQ
