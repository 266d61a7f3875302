/*
 * Turns a layout's XML into a tree of LayoutElement values, and does so strictly: one unknown
 * attribute, malformed value, unexpected element or repeated number makes ParseLayout return
 * nothing instead of a partial layout. ParseLayout checks the root and hands it to
 * Parser::children, which calls Parser::element for each child, which in turn calls children for
 * the level below. The small converters each read one kind of attribute value, and ReadOptional
 * connects them to the fields.
 */
#include "layoutparser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "layoutpictures.h"
#include "plekcoreutils/stringutils.h"
#include "xmldocument.h"

namespace OQ {

namespace {

// A new attribute has to be added here as well as in Parser::element, because a name that is not
// listed makes the whole layout refused.
constexpr std::array<const char*, 17> kAttributes = {
    "number",     "id",          "class",           "rect",    "visible", "text",
    "hint",       "acctext",     "margins",         "enabled", "padding", "layout",
    "background", "forepicture", "forepicturesize", "native",  "font"};

constexpr std::string_view kBlanks = " \t\r\n";

bool HasOnlyKnownAttributes(const xmlNode* node) {
    for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
        const std::string_view name(reinterpret_cast<const char*>(attribute->name));
        if (std::none_of(kAttributes.begin(), kAttributes.end(),
                         [name](const char* known) { return name == known; })) {
            return false;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character that is no blank was found above, so the search from the end finds one too.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<float> Coordinate(std::string_view text) {
    text = Trimmed(text);
    float value = 0;
    // The fixed format takes no exponent, so "1e3" stops at the "e" and is refused below.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole text must have been read, which refuses "12px". The last test is needed because
    // from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Four numbers separated by commas.
std::optional<std::array<float, 4>> FourValues(std::string_view text) {
    std::array<float, 4> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        const bool last = index + 1 == values.size();
        const auto comma = text.find(',');
        // A comma must follow each of the first three numbers and none the fourth: "1,2,3" fails
        // at the third number and "1,2,3,4,5" at the fourth.
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        const auto value = Coordinate(text.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        values[index] = *value;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return values;
}

std::optional<VEXARECTF> RectValue(std::string_view text) {
    const auto values = FourValues(text);
    if (!values) {
        return std::nullopt;
    }
    const VEXARECTF rect{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
    // The numbers are edges, not a position and a size, so "10,0,5,20" is refused. Equal edges
    // pass, which allows an empty rectangle.
    if (rect.right < rect.left || rect.bottom < rect.top) {
        return std::nullopt;
    }
    return rect;
}

// Only the exact lower-case words count; "True", "1" or a word with blanks around it is refused.
std::optional<bool> BoolValue(std::string_view text) {
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

// Two numbers separated by a comma, each 0 or more: a width and a height.
std::optional<SIZE> SizeValue(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    // Each part is trimmed, so a blank after the comma, as in "16, 24", does not reach
    // DecimalValue.
    const std::optional<unsigned> width = DecimalValue(Trimmed(text.substr(0, comma)));
    const std::optional<unsigned> height = DecimalValue(Trimmed(text.substr(comma + 1)));
    if (!width || !height) {
        return std::nullopt;
    }
    return SIZE{static_cast<LONG>(*width), static_cast<LONG>(*height)};
}

// "#" and hexadecimal digits: "#41" is 0x41.
std::optional<UINT> LayoutCodeValue(std::string_view text) {
    if (text.size() < 2 || text.front() != '#') {
        return std::nullopt;
    }
    UINT value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // A prefix as in "#0x41" is refused because reading stops at the "x", and a number too large
    // for UINT sets the error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A face and a size above 0, separated by a colon: "Segoe UI:13".
std::optional<std::wstring> FontValue(std::string_view text) {
    // The last colon separates the size, so a face may itself contain one. A colon at the very
    // start would leave the face empty.
    const auto colon = text.rfind(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<unsigned> size = DecimalValue(text.substr(colon + 1));
    if (!size || *size == 0) {
        return std::nullopt;
    }
    // The checked text is kept whole, with its size, as LayoutElement stores it.
    return PlekCoreUtils::toWideString(std::string(text));
}

// In LayoutElement 0 means that there is no id or picture, so a written 0 is refused rather than
// taken for an absent attribute.
std::optional<UINT> PositiveNumber(std::string_view text) {
    const std::optional<UINT> value = DecimalValue(text);
    if (!value || *value == 0) {
        return std::nullopt;
    }
    return value;
}

std::wstring WideAttribute(const xmlNode* node, const char* name) {
    return PlekCoreUtils::toWideString(XmlAttribute(node, name).value_or(std::string()));
}

// Reads an attribute that may be absent into `target` through `convert`; false when it
// is present with a value that `convert` refuses.
template <class T, class Convert>
bool ReadOptional(const xmlNode* node, const char* name, Convert convert, T& target) {
    const std::optional<std::string> text = XmlAttribute(node, name);
    // An absent attribute leaves the default of the field in place and counts as valid.
    if (!text) {
        return true;
    }
    const auto value = convert(*text);
    if (!value) {
        return false;
    }
    target = *value;
    return true;
}

// Reads one document. The sets of numbers live as long as the parser, so a number must be unique
// across all templates, not just within one; a second document needs a new Parser.
class Parser {
public:
    std::optional<LayoutElement> element(const xmlNode* node) {
        if (!HasOnlyKnownAttributes(node)) {
            return std::nullopt;
        }
        const auto number = XmlAttribute(node, "number");
        const auto value = number ? PositiveNumber(*number) : std::nullopt;
        // The number is required, and it is claimed before the children are read, so a child that
        // repeats its parent's number is refused.
        if (!value || !m_numbers.insert(*value).second) {
            return std::nullopt;
        }
        LayoutElement element;
        element.number = *value;
        element.className = PlekCoreUtils::toWideString(XmlAttribute(node, "class").value_or("window"));
        element.text = WideAttribute(node, "text");
        element.hint = WideAttribute(node, "hint");
        element.accText = WideAttribute(node, "acctext");
        // The chain stops at the first refused value. Children come last, so they are read only
        // when the attributes of their parent are valid.
        const bool valid = ReadOptional(node, "id", PositiveNumber, element.id) &&
                           ReadOptional(node, "rect", RectValue, element.rect) &&
                           ReadOptional(node, "visible", BoolValue, element.visible) &&
                           ReadOptional(node, "enabled", BoolValue, element.enabled) &&
                           ReadOptional(node, "margins", FourValues, element.margins) &&
                           ReadOptional(node, "padding", FourValues, element.padding) &&
                           ReadOptional(node, "layout", LayoutCodeValue, element.layoutCode) &&
                           ReadOptional(node, "font", FontValue, element.font) &&
                           ReadOptional(node, "background", PositiveNumber, element.background) &&
                           ReadOptional(node, "forepicture", PositiveNumber, element.forePicture) &&
                           ReadOptional(node, "forepicturesize", SizeValue, element.forePictureSize) &&
                           ReadOptional(node, "native", BoolValue, element.native) &&
                           children(node, "element", element.children);
        if (!valid) {
            return std::nullopt;
        }
        return element;
    }

    // Every element child of `node` must be named `name` (or, where pictures are
    // allowed, be a valid picture, whose number no other picture has); other nodes
    // (text, comments) are passed over.
    bool children(const xmlNode* node, const char* name, std::vector<LayoutElement>& into,
                  bool picturesAllowed = false) {
        for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE) {
                continue;
            }
            // Pictures are allowed only directly below the root. They are checked for validity and
            // a unique number, but nothing of them enters the resulting layout.
            if (picturesAllowed && IsXmlElement(child, "picture")) {
                const auto picture = ParseLayoutPicture(child);
                if (!picture || !m_pictures.insert(picture->number).second) {
                    return false;
                }
                continue;
            }
            if (!IsXmlElement(child, name)) {
                return false;
            }
            auto parsed = element(child);
            if (!parsed) {
                return false;
            }
            // On a later failure `into` keeps what was added so far; the callers then drop the
            // whole result.
            into.push_back(std::move(*parsed));
        }
        return true;
    }

private:
    std::set<UINT> m_numbers;
    // Kept apart from the element numbers, so a picture and an element may have the same number.
    std::set<UINT> m_pictures;
};

}  // namespace

std::optional<Layout> ParseLayout(std::string_view document) {
    const XmlDocument parsed = ParseXml(document);
    if (!parsed) {
        return std::nullopt;
    }
    const xmlNode* root = xmlDocGetRootElement(parsed.get());
    // The root takes no attributes, not even those known for elements.
    if (root == nullptr || !IsXmlElement(root, "layout") || root->properties != nullptr) {
        return std::nullopt;
    }
    Layout layout;
    Parser parser;
    // This is the only call that allows pictures; the one for nested elements leaves the default,
    // false.
    if (!parser.children(root, "template", layout, true)) {
        return std::nullopt;
    }
    return layout;
}

}  // namespace OQ
