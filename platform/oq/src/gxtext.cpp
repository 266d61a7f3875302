/*
 * Estimates the size of wrapped text by arithmetic alone, without measuring any glyphs.
 * gxTextCreate takes the font size from the measure font of the one GXApp, so SetMeasureFont has
 * to come before it. Words are then filled into lines greedily; the format and the height play no
 * part.
 */
#include "oq/gxtext.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace OQ {

namespace {

constexpr int kUnreadableSize = 13;

// The size of a font name "Face:Size[:style...]", or the default size.
int SizeOf(const std::wstring& font) {
    const std::size_t colon = font.find(L':');
    if (colon == std::wstring::npos) {
        return kUnreadableSize;
    }
    // The conversion stops at the next colon, so "Segoe UI:13:bold" gives 13.
    const int size = static_cast<int>(std::wcstol(font.c_str() + colon + 1, nullptr, 10));
    return size > 0 ? size : kUnreadableSize;
}

std::vector<std::size_t> WordLengths(const std::wstring& text) {
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further blank the end of the text closes the last word, and the next start
        // lies past the end, which ends the loop. Runs of blanks add no empty words.
        const std::size_t blank = std::min(text.find(L' ', start), text.size());
        if (blank > start) {
            lengths.push_back(blank - start);
        }
        start = blank + 1;
    }
    return lengths;
}

}  // namespace

void GXApp::SetMeasureFont(const std::wstring& font) { m_font = font; }

std::wstring GXApp::GetMeasureFont() const { return m_font; }

// There is one saved font, not a stack: a second save replaces the first.
void GXApp::SaveState() { m_saved = m_font; }

void GXApp::RestoreState() { m_font = m_saved; }

void GXApp::Reset() {
    m_font = L"Segoe UI:13";
    m_saved = m_font;
}

}  // namespace OQ

OQ::GXApp* gxGetApp20190409() {
    static OQ::GXApp app;
    return &app;
}

std::unique_ptr<OQ::GXText> gxTextCreate(const std::wstring& text, UINT /*format*/, float width,
                                         float /*height*/) {
    const int size = OQ::SizeOf(gxGetApp20190409()->GetMeasureFont());
    const float characterWidth = static_cast<float>(size) / 2;
    const float lineHeight = static_cast<float>(size) * 1.4F;
    // At size 13 a character is 6.5 wide, so a width of 100 holds 15. The minimum of 1 also keeps
    // the splitting loop below from subtracting 0 forever.
    const auto perLine = std::max<std::size_t>(1, static_cast<std::size_t>(width / characterWidth));
    int lines = 0;
    std::size_t used = 0;
    std::size_t widest = 0;
    for (std::size_t word : OQ::WordLengths(text)) {
        // The extra 1 is the blank between two words.
        if (lines > 0 && used > 0 && used + 1 + word <= perLine) {
            used += 1 + word;
        } else {
            ++lines;
            // A word longer than a line is cut into full lines: 40 characters at 15 per line take
            // 3 lines, and the last holds 10, leaving room for a blank and 4 more.
            for (; word > perLine; word -= perLine) {
                ++lines;
                widest = perLine;
            }
            used = word;
        }
        widest = std::max(widest, used);
    }
    return std::make_unique<OQ::GXText>(lines, static_cast<float>(widest) * characterWidth, lineHeight);
}
