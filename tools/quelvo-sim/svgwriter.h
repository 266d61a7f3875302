#pragma once
// A small writer of SVG documents: rectangles, circles and texts in the document's own
// coordinates, inside nested groups. Every text and attribute value it writes is
// escaped, so that any text of the simulated desktop reads back as it was given.

#include <string>
#include <string_view>
#include <vector>

struct SvgAttribute {
    std::string name;  // a name of our own code, written as it is
    std::string value;
};
using SvgAttributes = std::vector<SvgAttribute>;

class SvgWriter {
public:
    // A document that shows the area from (left, top), width by height, at that size.
    SvgWriter(double left, double top, double width, double height);

    // A style sheet for the document.
    void style(std::string_view css);
    void beginGroup(const SvgAttributes& attributes);
    void endGroup();
    // The tooltip of the group open now.
    void title(std::string_view text);
    void rect(double x, double y, double width, double height, const SvgAttributes& attributes = {});
    void circle(double x, double y, double radius, const SvgAttributes& attributes = {});
    // A text whose first line stands at (x, y); each further line ('\n') one line below.
    void text(double x, double y, std::string_view text, const SvgAttributes& attributes = {});

    // The document, with the groups still open closed.
    std::string finish();

private:
    std::string m_document;
    int m_openGroups = 0;
};

// The text as XML character data or an attribute value: the markup characters as
// entities, a character that XML cannot hold (a control character, a broken UTF-8
// sequence) as U+FFFD.
std::string EscapeXml(std::string_view text);

// A coordinate as SVG writes it: the shortest decimal form, no exponent for the
// desktop's sizes.
std::string SvgNumber(double value);
