/*
 * Fills a template in one pass: template characters are copied and also fed to a small tag
 * scanner, while placeholders are replaced by escaped parts. The scanner tells whether the current
 * position lies inside a quoted event-handler attribute, which decides if a part gets the script
 * escaping before the HTML escaping.
 */
#include "templatefill.h"

#include <cctype>
#include <cstddef>

namespace QarnUnified::sim {
namespace {

// Where the template is at a position: in text, in a tag, in an attribute value (and
// whether that attribute is an event handler).
class TemplateContext {
public:
    void advance(char c) {
        // Inside a quoted value only the same quote character ends it, so '>' or the other kind of
        // quote there changes nothing.
        if (m_quote != 0) {
            m_quote = c == m_quote ? 0 : m_quote;
            return;
        }
        if (!m_inTag) {
            m_inTag = c == '<';
            m_name.clear();
            return;
        }
        if (c == '>') {
            m_inTag = false;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
            // For <a onclick="..."> the name is "onclick" when the quote opens, so the value
            // counts as a handler; for href="..." it does not. The answer holds until the next
            // quote opens.
            m_handler = m_name.size() > 2 && m_name.starts_with("on");
            m_name.clear();
        } else if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            // A letter after a separator starts a new name: in "<a href" the space ends "a", and
            // "h" begins afresh.
            m_name = m_nameEnded ? std::string() : m_name;
            m_name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // '=' leaves the name as it is, and a space only marks it ended, so onclick = "..." is
            // recognised too.
            m_nameEnded = false;
        } else if (c != '=') {
            m_nameEnded = true;
        }
    }

    bool inHandler() const { return m_quote != 0 && m_handler; }

private:
    bool m_inTag = false;
    char m_quote = 0;
    bool m_handler = false;
    bool m_nameEnded = false;
    std::string m_name;  // the attribute name last seen in a tag, in lower case
};

}  // namespace

std::string EscapeHtml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// Uses \x escapes for quotes, angle brackets and '&', which leave EscapeHtml nothing to change. An
// entity such as &#39; would not do in a handler: the browser decodes it before the script runs,
// and the quote would end the string.
std::string EscapeScriptString(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\'':
                escaped += "\\x27";
                break;
            case '"':
                escaped += "\\x22";
                break;
            case '<':
                escaped += "\\x3C";
                break;
            case '>':
                escaped += "\\x3E";
                break;
            case '&':
                escaped += "\\x26";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string FillTemplate(const std::string& format, const std::vector<std::string>& parts) {
    std::string filled;
    TemplateContext context;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Only $1 to $5 are placeholders; "$6", "$0" or a '$' at the very end is copied as text.
        const bool placeholder =
            c == '$' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '5';
        if (!placeholder) {
            context.advance(c);
            filled += c;
            continue;
        }
        // "$1" gives index 0; with two parts, "$3" gives index 2, which is out of range and yields
        // the empty text.
        const auto index = static_cast<std::size_t>(format[i + 1] - '1');
        const std::string part = index < parts.size() ? parts[index] : std::string();
        // The script escaping must come first, as the browser undoes the HTML layer first. Parts
        // bypass the scanner, which stays correct because escaped text has no raw quotes or angle
        // brackets. A "$2" inside a part is not expanded, since only the template is scanned.
        filled += EscapeHtml(context.inHandler() ? EscapeScriptString(part) : part);
        // Skips the digit, which belongs to the placeholder.
        ++i;
    }
    return filled;
}

}  // namespace QarnUnified::sim
