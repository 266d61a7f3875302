#include "layoutpictures.h"

#include "layoutparser.h"
#include "plekcoreutils/stringutils.h"
#include "xmldocument.h"

namespace OQ {
namespace {

bool HasOnlyPictureAttributes(const xmlNode* node) {
    for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
        const std::string_view name(reinterpret_cast<const char*>(attribute->name));
        if (name != "number" && name != "file") {
            return false;
        }
    }
    return true;
}

bool HasElementChildren(const xmlNode* node) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<LayoutPicture> ParseLayoutPicture(const xmlNode* node) {
    if (!HasOnlyPictureAttributes(node) || HasElementChildren(node)) {
        return std::nullopt;
    }
    const auto number = XmlAttribute(node, "number");
    const auto file = XmlAttribute(node, "file");
    if (!number || !file || file->empty()) {
        return std::nullopt;
    }
    const UINT value = DecimalValue(*number).value_or(0);
    if (value == 0) {
        return std::nullopt;
    }
    return LayoutPicture{value, PlekCoreUtils::toWideString(*file)};
}

std::optional<std::map<UINT, std::wstring>> ParseLayoutPictures(std::string_view document) {
    if (!ParseLayout(document)) {
        return std::nullopt;
    }
    const XmlDocument parsed = ParseXml(document);
    std::map<UINT, std::wstring> pictures;
    for (const xmlNode* child = xmlDocGetRootElement(parsed.get())->children; child != nullptr;
         child = child->next) {
        if (IsXmlElement(child, "picture")) {
            const auto picture = ParseLayoutPicture(child);
            pictures.emplace(picture->number, picture->file);
        }
    }
    return pictures;
}

}  // namespace OQ
