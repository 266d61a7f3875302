/*
 * Parses the document with libxml2 and lets the skin's name through only after the root has passed
 * each check. A failed check gives nothing, with no hint of which one it was.
 */
#include "skinparser.h"

#include "plekcoreutils/stringutils.h"
#include "xmldocument.h"

namespace OQ {
namespace {

bool HasOnlyTheNameAttribute(const xmlNode* node) {
    for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
        if (std::string_view(reinterpret_cast<const char*>(attribute->name)) != "name") {
            return false;
        }
    }
    return true;
}

// Only element nodes count, so blanks or a comment between the tags don't make the skin invalid.
bool HasNoChildElement(const xmlNode* node) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::wstring> ParseSkin(std::string_view document) {
    const XmlDocument parsed = ParseXml(document);
    if (!parsed) {
        return std::nullopt;
    }
    const xmlNode* root = xmlDocGetRootElement(parsed.get());
    if (!IsXmlElement(root, "skin") || !HasOnlyTheNameAttribute(root) || !HasNoChildElement(root)) {
        return std::nullopt;
    }
    const std::optional<std::string> name = XmlAttribute(root, "name");
    // A root without attributes passes HasOnlyTheNameAttribute, so a missing name is caught here.
    if (!name || name->empty()) {
        return std::nullopt;
    }
    return PlekCoreUtils::toWideString(*name);
}

}  // namespace OQ
