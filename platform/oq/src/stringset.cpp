/*
 * Turns a string-set document into a map from id to text. All the work is done in the constructor,
 * which copies the texts out, so neither the document nor the parsed tree is needed afterwards and
 * find is a plain lookup.
 */
#include "stringset.h"

#include "plekcoreutils/stringutils.h"
#include "xmldocument.h"

namespace OQ {

namespace {

// Gives nothing both for a missing id and for one that DecimalValue does not accept, so the caller
// skips either alike.
std::optional<UINT> IdOf(const xmlNode* node) {
    const std::optional<std::string> text = XmlAttribute(node, "id");
    return text ? DecimalValue(*text) : std::nullopt;
}

// The <strings> root of the parsed document, or null.
const xmlNode* StringsRoot(const XmlDocument& parsed) {
    const xmlNode* root = parsed ? xmlDocGetRootElement(parsed.get()) : nullptr;
    return root != nullptr && IsXmlElement(root, "strings") ? root : nullptr;
}

}  // namespace

StringSet::StringSet(std::string_view document) {
    const XmlDocument parsed = ParseXml(document);
    const xmlNode* root = StringsRoot(parsed);
    if (root == nullptr) {
        return;
    }
    for (const xmlNode* node = root->children; node != nullptr; node = node->next) {
        const std::optional<UINT> id = IsXmlElement(node, "string") ? IdOf(node) : std::nullopt;
        if (id && !m_texts.contains(*id)) {
            std::string text = XmlContent(node);
            // The wide form and the percent test both read `text`, so they must come before it is
            // moved into the map.
            std::wstring wide = PlekCoreUtils::toWideString(text);
            const bool holdsPercent = text.find('%') != std::string::npos;
            m_texts.emplace(*id, StringSetText{std::move(text), std::move(wide), holdsPercent});
        }
    }
}

const StringSetText* StringSet::find(UINT id) const {
    const auto text = m_texts.find(id);
    // Nothing is added after construction, so the pointer holds for as long as the set lives.
    return text == m_texts.end() ? nullptr : &text->second;
}

}  // namespace OQ
