/*
 * Turns the picture elements of a layout document into a map keyed by picture number. The whole
 * document goes through ParseLayout first, and is then parsed a second time as XML to walk the
 * children of its root. Each picture is checked for unknown attributes and child elements before
 * its values are read, and one bad value refuses the whole picture.
 */
#include "layoutpictures.h"

#include "layoutparser.h"
#include "plekcoreutils/stringutils.h"
#include "xmldocument.h"

namespace OQ {
namespace {

bool HasOnlyPictureAttributes(const xmlNode* node) {
    for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
        const std::string_view name(reinterpret_cast<const char*>(attribute->name));
        if (name != "number" && name != "file" && name != "size") {
            return false;
        }
    }
    return true;
}

// Only element nodes count: the blanks, line breaks and comments that libxml2 also keeps as
// children do not make a picture invalid.
bool HasElementChildren(const xmlNode* node) {
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            return true;
        }
    }
    return false;
}

// "20,16": a width and a height, each a decimal number.
std::optional<SIZE> PictureSize(std::string_view text) {
    // Splits at the first comma, so "20,16" gives 20 by 16, while "20" alone is refused.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<unsigned> width = DecimalValue(text.substr(0, comma));
    const std::optional<unsigned> height = DecimalValue(text.substr(comma + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return SIZE{static_cast<LONG>(*width), static_cast<LONG>(*height)};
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
    // Text that is no decimal number becomes 0 here, so the one test below refuses it together
    // with a literal 0.
    const UINT value = DecimalValue(*number).value_or(0);
    if (value == 0) {
        return std::nullopt;
    }
    LayoutPicture picture{value, PlekCoreUtils::toWideString(*file)};
    // A missing size leaves 0 by 0, but a size that is present and malformed refuses the picture.
    if (const auto size = XmlAttribute(node, "size")) {
        const std::optional<SIZE> parsed = PictureSize(*size);
        if (!parsed) {
            return std::nullopt;
        }
        picture.size = *parsed;
    }
    return picture;
}

std::optional<std::map<UINT, LayoutPicture>> ParseLayoutPictures(std::string_view document) {
    if (!ParseLayout(document)) {
        return std::nullopt;
    }
    const XmlDocument parsed = ParseXml(document);
    std::map<UINT, LayoutPicture> pictures;
    for (const xmlNode* child = xmlDocGetRootElement(parsed.get())->children; child != nullptr;
         child = child->next) {
        if (IsXmlElement(child, "picture")) {
            const auto picture = ParseLayoutPicture(child);
            // The picture is used without a test, which relies on ParseLayout having refused a
            // document with a bad one. If a number did come twice, emplace would keep the first.
            pictures.emplace(picture->number, *picture);
        }
    }
    return pictures;
}

}  // namespace OQ
