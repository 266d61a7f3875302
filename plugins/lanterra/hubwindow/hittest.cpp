/*
 * Classifies a point against the window's resizing borders and picks the matching cursor.
 * HitTestBorders gives the widths that HitTestCode expects, and the code it returns goes to
 * SizingCursor with the same mirroring flag.
 */
#include "hubwindow/hittest.h"

#include "win32/cursor.h"
#include "win32/messages.h"

namespace {

constexpr float kDefaultDpi = 96.0F;
constexpr float kSideBorder = 3.0F;
constexpr float kTopBottomBorder = 6.0F;
constexpr float kRounding = 0.4895833F;

// One bit for each edge, so that a corner is the union of two: Top | Left is 5.
enum Zone : unsigned { Left = 1, Right = 2, Top = 4, Bottom = 8 };

int BorderWidth(float width, int dpi) {
    const float scale = static_cast<float>(dpi == 0 ? 96 : dpi) / kDefaultDpi;
    // At 120 dpi the sides give 3.75 and so 4, the top and bottom 7.5 and so 7.
    return static_cast<int>(width * scale + kRounding);
}

unsigned Zones(POINT point, const RECT& window, BorderWidths borders) {
    unsigned zones = 0;
    // With left 100, right 500 and side borders of 3, x from 100 to 102 is Left and 497 to 499 is
    // Right. Points outside the rectangle count as its nearest border too.
    zones |= point.x < window.left + borders.sides ? Left : 0U;
    zones |= point.x >= window.right - borders.sides ? Right : 0U;
    zones |= point.y < window.top + borders.topAndBottom ? Top : 0U;
    zones |= point.y >= window.bottom - borders.topAndBottom ? Bottom : 0U;
    return zones;
}

}  // namespace

BorderWidths HitTestBorders(int dpi) {
    return BorderWidths{BorderWidth(kSideBorder, dpi), BorderWidth(kTopBottomBorder, dpi)};
}

int HitTestCode(POINT point, const RECT& window, BorderWidths borders, bool rightToLeft) {
    switch (Zones(point, window, borders)) {
        case 0:
            return HTCLIENT;
        case Left:
            return rightToLeft ? HTRIGHT : HTLEFT;
        case Right:
            return rightToLeft ? HTLEFT : HTRIGHT;
        case Top:
            return HTTOP;
        case Top | Left:
            return rightToLeft ? HTTOPRIGHT : HTTOPLEFT;
        case Top | Right:
            return rightToLeft ? HTTOPLEFT : HTTOPRIGHT;
        case Bottom:
            return HTBOTTOM;
        case Bottom | Left:
            return rightToLeft ? HTBOTTOMRIGHT : HTBOTTOMLEFT;
        case Bottom | Right:
            return rightToLeft ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
        default:
            return HTNOWHERE;
    }
}

LPCWSTR SizingCursor(int hitCode, bool rightToLeft) {
    switch (hitCode) {
        case HTLEFT:
        case HTRIGHT:
            return IDC_SIZEWE;
        case HTTOP:
        case HTBOTTOM:
            return IDC_SIZENS;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            // Undoes the swap made by HitTestCode: in a mirrored window the corner at the top
            // right on screen arrives as HTTOPLEFT and still needs the cursor for that diagonal.
            return rightToLeft ? IDC_SIZENESW : IDC_SIZENWSE;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return rightToLeft ? IDC_SIZENWSE : IDC_SIZENESW;
        default:
            return nullptr;
    }
}
