#pragma once
// The library's text measurement: the graphics application's measuring font and text
// objects laid out in a box. Nothing is drawn; a text is measured by a fixed average
// character width of half the font's size and a line height of 1.4 times its size
// (for "Segoe UI:10": 5 and 14 units, 14 characters in a line 70 wide), broken into lines
// at blanks where a word does not fit, and inside a word longer than a line. UI thread.

#include <memory>
#include <string>

#include "win32/types.h"

namespace OQ {

class GXApp {
public:
    GXApp() = default;
    GXApp(const GXApp&) = delete;
    GXApp& operator=(const GXApp&) = delete;

    // The font the next texts are measured in, as the library names fonts ("Segoe UI:10",
    // oq/gxfont.h); an unreadable name measures in "Segoe UI:13". Before any is set: that.
    void SetMeasureFont(const std::wstring& font);
    std::wstring GetMeasureFont() const;
    // Keeps the measuring font, and takes the kept one back.
    void SaveState();
    void RestoreState();
    // The measuring font of the start again (OQ::sim::reset).
    void Reset();

private:
    std::wstring m_font = L"Segoe UI:13";
    std::wstring m_saved = L"Segoe UI:13";
};

// A text measured in the application's font of the moment, laid out in a box.
class GXText {
public:
    GXText(int lines, float width, float lineHeight) : m_lines(lines), m_width(width), m_lineHeight(lineHeight) {}
    int GetLineCount() const { return m_lines; }
    // The widest line and all lines' height, 96-dpi units (no more lines are cut off).
    float GetWidth() const { return m_width; }
    float GetHeight() const { return static_cast<float>(m_lines) * m_lineHeight; }

private:
    int m_lines;
    float m_width;
    float m_lineHeight;
};

}  // namespace OQ

// The graphics application of the process.
OQ::GXApp* gxGetApp20190409();

// The text laid out in a box `width` wide and `height` high in the application's
// measuring font; `format` (the library's text format flags) is the caller's. An empty
// text has no lines.
std::unique_ptr<OQ::GXText> gxTextCreate(const std::wstring& text, UINT format, float width, float height);
