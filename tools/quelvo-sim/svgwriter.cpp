/*
 * Builds an SVG document as one growing string. The constructor writes the XML declaration and the
 * opening svg tag, the drawing calls append elements in call order, and finish() returns the text
 * with its closing tag. Start tags come from Tag, which escapes attribute values through
 * EscapeXml; coordinates pass through SvgNumber first. The only other state is the count of open
 * groups, which beginGroup raises and endGroup lowers.
 */
#include "svgwriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr double kLineHeightEm = 1.25;

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
    // Plain char may be signed; without the cast a byte such as 0xE2 could compare as negative and
    // pass for ASCII.
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    // Reads the first byte unconditionally, so `text` must not be empty; the loop in EscapeXml
    // sees to that.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only start overlong forms, so leaving them out here spares the overlong
    // test below a case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // U+FFFE and U+FFFF are no XML characters either.
    const bool nonCharacter = code == 0xFFFE || code == 0xFFFF;
    // The upper limit still needs a test, because lead byte 0xF4 alone admits codes up to
    // 0x13FFFF.
    return overlong || surrogate || nonCharacter || code > 0x10FFFF ? 0 : length;
}

std::string_view Entity(char c) {
    switch (c) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        case '"':
            return "&quot;";
        case '\'':
            return "&apos;";
        default:
            return {};
    }
}

// XML 1.0 holds no control character but tab, line feed and carriage return.
bool IsXmlControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

}  // namespace

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        // Only one byte is dropped, so reading resumes right behind it: a lone 0xE2 followed by
        // "A" becomes U+FFFD and then "A".
        if (length == 0 || IsXmlControl(text[0])) {
            escaped += kReplacement;
            text.remove_prefix(1);
            continue;
        }
        const std::string_view entity = length == 1 ? Entity(text[0]) : std::string_view();
        escaped += entity.empty() ? text.substr(0, length) : entity;
        text.remove_prefix(length);
    }
    return escaped;
}

namespace {

// An element's start tag without its closing ">" or "/>".
std::string Tag(std::string_view element, const SvgAttributes& attributes) {
    std::string tag = "<" + std::string(element);
    for (const SvgAttribute& attribute : attributes) {
        tag += " " + attribute.name + "=\"" + EscapeXml(attribute.value) + "\"";
    }
    return tag;
}

}  // namespace

std::string SvgNumber(double value) {
    const double rounded = std::round(value * 100) / 100;  // hundredths are all a picture needs
    char text[32];
    const auto [end, problem] = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed);
    // A value too long for the buffer in fixed notation, such as 1e300, is written as 0.
    if (problem != std::errc()) {
        return "0";
    }
    std::string number(text, end);
    // Zeros are trimmed only behind a decimal point; otherwise "100" would shrink to "1".
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') {
            number.pop_back();
        }
    }
    // A tiny negative such as -0.001 rounds to negative zero, which prints as "-0".
    return number == "-0" ? "0" : number;
}

SvgWriter::SvgWriter(double left, double top, double width, double height) {
    m_document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    m_document += Tag("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                              {"width", SvgNumber(width)},
                              {"height", SvgNumber(height)},
                              {"viewBox", SvgNumber(left) + " " + SvgNumber(top) + " " + SvgNumber(width) +
                                              " " + SvgNumber(height)}}) +
                  ">\n";
}

// Escaping also changes CSS such as "a > b", but an XML parser turns the entity back before the
// style sheet is read.
void SvgWriter::style(std::string_view css) { m_document += "<style>" + EscapeXml(css) + "</style>\n"; }

void SvgWriter::beginGroup(const SvgAttributes& attributes) {
    m_document += Tag("g", attributes) + ">\n";
    ++m_openGroups;
}

void SvgWriter::endGroup() {
    // A call without an open group writes nothing, so no stray end tag can break the nesting.
    if (m_openGroups == 0) {
        return;
    }
    --m_openGroups;
    m_document += "</g>\n";
}

void SvgWriter::title(std::string_view text) { m_document += "<title>" + EscapeXml(text) + "</title>\n"; }

void SvgWriter::rect(double x, double y, double width, double height, const SvgAttributes& attributes) {
    // Negative sizes become 0, as SVG allows none. The caller's attributes follow these four and
    // must not repeat their names, since XML permits a name once per element.
    SvgAttributes all = {{"x", SvgNumber(x)},
                         {"y", SvgNumber(y)},
                         {"width", SvgNumber(std::max(width, 0.0))},
                         {"height", SvgNumber(std::max(height, 0.0))}};
    all.insert(all.end(), attributes.begin(), attributes.end());
    m_document += Tag("rect", all) + "/>\n";
}

void SvgWriter::circle(double x, double y, double radius, const SvgAttributes& attributes) {
    SvgAttributes all = {{"cx", SvgNumber(x)}, {"cy", SvgNumber(y)}, {"r", SvgNumber(radius)}};
    all.insert(all.end(), attributes.begin(), attributes.end());
    m_document += Tag("circle", all) + "/>\n";
}

void SvgWriter::text(double x, double y, std::string_view text, const SvgAttributes& attributes) {
    SvgAttributes all = {{"x", SvgNumber(x)}, {"y", SvgNumber(y)}};
    all.insert(all.end(), attributes.begin(), attributes.end());
    m_document += Tag("text", all) + ">";
    bool first = true;
    while (true) {
        const std::size_t end = text.find('\n');
        // Each line restates x to return to the left edge, while dy counts from the line before:
        // "a\nb" gives dy "0" and then "1.25em".
        const SvgAttributes line = {{"x", SvgNumber(x)},
                                    {"dy", first ? "0" : SvgNumber(kLineHeightEm) + "em"}};
        m_document += Tag("tspan", line) + ">" + EscapeXml(text.substr(0, end)) + "</tspan>";
        first = false;
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    m_document += "</text>\n";
}

// The closing svg tag goes into the returned copy alone, while the group ends stay in m_document;
// a second call with nothing drawn between therefore returns the same text.
std::string SvgWriter::finish() {
    while (m_openGroups > 0) {
        endGroup();
    }
    return m_document + "</svg>\n";
}
