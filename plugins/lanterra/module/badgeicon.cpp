/*
 * Copies the icon into a GDI+ bitmap, draws the text over it and converts the result into a new
 * icon. A failure in loading, drawing or converting gives null.
 */
#include "module/badgeicon.h"

#include <memory>

#include "module/taskbarbadge.h"
#include "win32/gdiplus.h"

HICON DrawBadgeIcon(HICON icon, const std::wstring& text) {
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromHICON(icon));
    // GDI+ can return an object that failed to load, so its status is tested as well as the
    // pointer.
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) {
        return nullptr;
    }
    const UINT width = bitmap->GetWidth();
    const UINT height = bitmap->GetHeight();
    {
        // The inner block releases the Graphics before GetHICON reads the bitmap, so the drawing
        // is complete by then.
        const std::unique_ptr<Gdiplus::Graphics> graphics(Gdiplus::Graphics::FromImage(bitmap.get()));
        const Gdiplus::FontFamily family(L"Segoe UI");
        // UnitPixel ties the font size to the bitmap's pixels, not to the screen's resolution.
        const Gdiplus::Font font(&family, static_cast<Gdiplus::REAL>(BadgeFontPixels(width)),
                                 Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
        const Gdiplus::SolidBrush brush(Gdiplus::Color(255, 255, 255, 255));
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        const Gdiplus::RectF layout(0, 0, static_cast<Gdiplus::REAL>(width),
                                    static_cast<Gdiplus::REAL>(height));
        if (!graphics ||
            graphics->DrawString(text.c_str(), -1, &font, layout, &format, &brush) != Gdiplus::Ok) {
            return nullptr;
        }
    }
    HICON badge = nullptr;
    return bitmap->GetHICON(&badge) == Gdiplus::Ok ? badge : nullptr;
}
