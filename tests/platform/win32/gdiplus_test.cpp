/*
 * Checks the way from an icon handle through a GDI+ bitmap and a drawn text to a new icon handle,
 * on the simulated desktop. LoadBadge makes the source icon and DrawBadge turns it into a drawn
 * one. The tests then read back what the simulator recorded under the new handle: source, size,
 * texts, font and alignment. Two records matter throughout: the live icon, which DestroyIcon ends,
 * and the GDI+ drawing, which stays until the simulator is reset. The later tests feed in dead
 * handles, null pointers and unusable fonts, and expect a status instead of a drawing.
 */
#include "win32/gdiplus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/error.h"
#include "win32/gdiplussim.h"
#include "win32/icon.h"
#include "win32/iconsim.h"
#include "win32/metrics.h"
#include "win32/sim.h"

namespace {

using namespace Gdiplus;

using GdiplusTest = SimDesktopTest;

// The task-bar badge's icon group (64, 32 and 16 pixels), built into the test executable,
// at that size.
HICON LoadBadge(int size) {
    // The flags are 0, so the size asked for here decides the icon's size and the desktop's
    // metrics play no part. LoadImageW returns an untyped handle, hence the cast.
    return static_cast<HICON>(LoadImageW(TestModule(), MAKEINTRESOURCEW(233), IMAGE_ICON, size, size, 0));
}

// Draws the text as a task-bar badge is drawn: the icon's size, a bold font of ten
// sixteenths of its width in pixels, opaque white, centred in the whole bitmap.
HICON DrawBadge(HICON icon, const wchar_t* text) {
    // FromHICON and FromImage return heap objects that the caller must delete. The graphics is
    // declared after the bitmap it draws on, so it is destroyed before it.
    const std::unique_ptr<Bitmap> bitmap(Bitmap::FromHICON(icon));
    const std::unique_ptr<Graphics> graphics(Graphics::FromImage(bitmap.get()));
    const auto width = static_cast<REAL>(bitmap->GetWidth());
    const auto height = static_cast<REAL>(bitmap->GetHeight());
    const FontFamily family(L"Segoe UI");
    // The multiplication comes first because this is whole-number arithmetic: 16 pixels give 160 /
    // 16 = 10, and 32 give 320 / 16 = 20. Dividing first would round widths that are not multiples
    // of 16 down further.
    const Font font(&family, static_cast<REAL>((bitmap->GetWidth() * 10) / 16), FontStyleBold, UnitPixel);
    const SolidBrush brush(Color(255, 255, 255, 255));
    StringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    // A length of -1 means that the text ends at its null character. The expectation does not stop
    // the function, so a failed drawing is reported and a handle is still asked for.
    EXPECT_EQ(graphics->DrawString(text, -1, &font, RectF(0, 0, width, height), &format, &brush), Ok);
    HICON drawn = nullptr;
    // The new icon belongs to the caller and does not depend on the bitmap, which is deleted on
    // return.
    EXPECT_EQ(bitmap->GetHICON(&drawn), Ok);
    return drawn;
}

// The loaded icon's size, not the desktop's icon size, is the bitmap's and the new icon's.
TEST_F(GdiplusTest, AnIconMadeFromADrawnBitmapCarriesTheTextItsFontAndItsPlacement) {
    // 48 is the size of none of the cases, so a width or height taken from the desktop's metrics
    // would fail the checks below.
    win32::sim::setSystemMetric(SM_CXICON, 48);
    win32::sim::setSystemMetric(SM_CYICON, 48);
    // The font sizes are written out rather than computed, so they check DrawBadge's formula
    // independently: 64 * 10 / 16 = 40.
    const struct {
        int iconSize;
        REAL fontSize;
    } cases[] = {{32, 20}, {16, 10}, {64, 40}};
    for (const auto& c : cases) {
        const HICON loaded = LoadBadge(c.iconSize);
        const HICON drawn = DrawBadge(loaded, L"99");
        const auto icon = win32::sim::gdiplusIcon(drawn);
        // The record is optional and is dereferenced below, so a missing one must end the test
        // here.
        ASSERT_TRUE(icon.has_value()) << c.iconSize;
        EXPECT_EQ(icon->source, loaded);
        // The drawn handle is known in two places: among the GDI+ drawings and among the live
        // icons. Both must agree on the size.
        const auto live = win32::sim::icon(drawn);
        ASSERT_TRUE(live.has_value()) << c.iconSize;
        EXPECT_EQ(live->width, c.iconSize);
        EXPECT_EQ(live->height, c.iconSize);
        EXPECT_EQ(icon->width, static_cast<UINT>(c.iconSize));
        EXPECT_EQ(icon->height, static_cast<UINT>(c.iconSize));
        ASSERT_EQ(icon->texts.size(), 1u);
        const win32::sim::GdiplusText& text = icon->texts.front();
        EXPECT_EQ(text.text, L"99");
        EXPECT_EQ(text.fontFamily, L"Segoe UI");
        EXPECT_EQ(text.fontSize, c.fontSize) << c.iconSize;
        EXPECT_EQ(text.fontStyle, FontStyleBold);
        EXPECT_EQ(text.fontUnit, UnitPixel);
        // The colour is packed as alpha, red, green, blue from the top byte down, so four times
        // 255 gives 0xFFFFFFFF.
        EXPECT_EQ(text.color, 0xFFFFFFFFu);
        EXPECT_EQ(text.layout.Width, static_cast<REAL>(c.iconSize));
        EXPECT_EQ(text.layout.Height, static_cast<REAL>(c.iconSize));
        EXPECT_EQ(text.alignment, StringAlignmentCenter);
        EXPECT_EQ(text.lineAlignment, StringAlignmentCenter);
    }
    // Each DrawBadge call deleted its bitmap on return, so three rounds leave none behind.
    EXPECT_EQ(win32::sim::liveGdiplusBitmaps(), 0u);
}

// The first drawn icon is the source of the second, so the second's record holds both texts in the
// order they were drawn, while the first's keeps the one it had when it was made.
TEST_F(GdiplusTest, EachIconIsNewAndADrawnIconKeepsItsSizeAndDrawingWhenDrawnOnAgain) {
    const HICON loaded = LoadBadge(16);
    const HICON first = DrawBadge(loaded, L"3");
    const HICON second = DrawBadge(first, L"4");
    EXPECT_NE(first, second);
    const auto icon = win32::sim::gdiplusIcon(second);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->width, 16u);
    ASSERT_EQ(icon->texts.size(), 2u);
    EXPECT_EQ(icon->texts[0].text, L"3");
    EXPECT_EQ(icon->texts[1].text, L"4");
    // The list gives the drawn icons in the order they were made; the loaded one is not among
    // them.
    EXPECT_EQ(win32::sim::gdiplusIcons(), (std::vector<HICON>{first, second}));
    EXPECT_EQ(win32::sim::gdiplusIcon(first)->texts.size(), 1u);  // made before the second text
    EXPECT_NE(first, loaded);

    // A reset forgets the drawings, which destroying an icon does not do (next test).
    win32::sim::reset();
    EXPECT_FALSE(win32::sim::gdiplusIcon(first).has_value());
    EXPECT_TRUE(win32::sim::gdiplusIcons().empty());
}

// The drawn icon is an icon like any other: DestroyIcon destroys it once, and the loaded
// icon lives on until it is destroyed itself. What was drawn stays readable.
TEST_F(GdiplusTest, ADrawnIconIsDestroyedOnceAndItsSourceIsLeftAlive) {
    const HICON loaded = LoadBadge(32);
    const HICON drawn = DrawBadge(loaded, L"7");
    // The loaded icon and the drawn one are counted separately.
    ASSERT_EQ(win32::sim::liveIcons().size(), 2u);
    ICONINFO info;
    ASSERT_EQ(GetIconInfo(drawn, &info), TRUE);
    // The hot spot of an icon is its centre: 32 / 2 = 16.
    EXPECT_EQ(info.xHotspot, 16u);
    // GetIconInfo creates both bitmaps for the caller, who has to delete them; destroying the icon
    // does not do it.
    EXPECT_EQ(DeleteObject(info.hbmMask), TRUE);
    EXPECT_EQ(DeleteObject(info.hbmColor), TRUE);

    EXPECT_EQ(DestroyIcon(drawn), TRUE);
    EXPECT_EQ(DestroyIcon(drawn), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_ICON_HANDLE);
    ASSERT_EQ(win32::sim::liveIcons().size(), 1u);
    EXPECT_EQ(win32::sim::liveIcons()[0].handle, loaded);
    EXPECT_EQ(win32::sim::gdiplusIcon(drawn)->texts.at(0).text, L"7");
    EXPECT_EQ(DestroyIcon(loaded), TRUE);
    EXPECT_TRUE(win32::sim::liveIcons().empty());
}

// A handle that was never an icon and an icon destroyed already (loaded, or drawn by
// GDI+) each give a failed bitmap, as a null icon does (below).
TEST_F(GdiplusTest, ABitmapOfNoLiveIconFails) {
    const HICON destroyedLoaded = LoadBadge(16);
    // The loaded source stays live, so the failure below can come only from the drawn handle's own
    // destruction.
    const HICON destroyedDrawn = DrawBadge(LoadBadge(16), L"1");
    DestroyIcon(destroyedLoaded);
    DestroyIcon(destroyedDrawn);
    const struct {
        const char* name;
        HICON icon;
    } cases[] = {{"never made", reinterpret_cast<HICON>(std::uintptr_t{0x7100010})},
                 {"loaded, destroyed", destroyedLoaded},
                 {"drawn, destroyed", destroyedDrawn}};
    for (const auto& c : cases) {
        // A failure is told by the object's status and not by a null pointer, so the bitmap can
        // still be asked for its width, which is then 0.
        const std::unique_ptr<Bitmap> bitmap(Bitmap::FromHICON(c.icon));
        EXPECT_EQ(bitmap->GetLastStatus(), InvalidParameter) << c.name;
        EXPECT_EQ(bitmap->GetWidth(), 0u) << c.name;
    }
}

// The failure is passed along: the bitmap fails, then the graphics made from it, then the drawing
// and the new icon. Each step returns a status, so none of them needs a null check first.
TEST_F(GdiplusTest, ANullIconMakesAFailedBitmapOnWhichEverythingFails) {
    const std::unique_ptr<Bitmap> bitmap(Bitmap::FromHICON(nullptr));
    EXPECT_EQ(bitmap->GetLastStatus(), InvalidParameter);
    EXPECT_EQ(bitmap->GetWidth(), 0u);
    const std::unique_ptr<Graphics> graphics(Graphics::FromImage(bitmap.get()));
    EXPECT_EQ(graphics->GetLastStatus(), InvalidParameter);
    const FontFamily family(L"Segoe UI");
    const Font font(&family, 10, FontStyleBold, UnitPixel);
    const SolidBrush brush(Color(255, 255, 255, 255));
    // The text, font and brush are all usable here, so the refusal comes from the failed graphics.
    EXPECT_EQ(graphics->DrawString(L"1", -1, &font, RectF(), nullptr, &brush), InvalidParameter);
    // Starts as null so that the check below shows that the failing call handed out no handle.
    HICON icon = nullptr;
    EXPECT_EQ(bitmap->GetHICON(&icon), InvalidParameter);
    EXPECT_EQ(icon, nullptr);
    EXPECT_TRUE(win32::sim::gdiplusIcons().empty());
    // Even without an image an object comes back; the temporary pointer deletes it at the end of
    // the statement.
    EXPECT_EQ(std::unique_ptr<Graphics>(Graphics::FromImage(nullptr))->GetLastStatus(), InvalidParameter);
}

TEST_F(GdiplusTest, DrawStringRefusesWhatItCannotDrawAndCountsTheLengthGiven) {
    const std::unique_ptr<Bitmap> bitmap(Bitmap::FromHICON(LoadBadge(16)));
    const std::unique_ptr<Graphics> graphics(Graphics::FromImage(bitmap.get()));
    const FontFamily family(L"Segoe UI");
    const FontFamily noFamily(L"");
    const Font font(&family, 10, FontStyleRegular, UnitPixel);
    const Font noSize(&family, 0, FontStyleRegular, UnitPixel);
    const Font orphan(&noFamily, 10, FontStyleRegular, UnitPixel);
    const SolidBrush brush(Color(128, 1, 2, 3));
    // Each row spoils one argument and keeps the others usable, so each refusal has a single
    // cause.
    const struct {
        const char* name;
        const wchar_t* text;
        const Font* font;
        const Brush* brush;
    } refused[] = {
        {"no text", nullptr, &font, &brush},          {"no font", L"1", nullptr, &brush},
        {"a font of no size", L"1", &noSize, &brush}, {"a font of no family", L"1", &orphan, &brush},
        {"no brush", L"1", &font, nullptr},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(graphics->DrawString(c.text, -1, c.font, RectF(), nullptr, c.brush), InvalidParameter)
            << c.name;
    }
    // The length counts characters: 2 of "12345" draws "12". The refused calls before left no
    // trace, which is why one text is expected below.
    EXPECT_EQ(graphics->DrawString(L"12345", 2, &font, RectF(1, 2, 3, 4), nullptr, &brush), Ok);
    HICON icon = nullptr;
    ASSERT_EQ(bitmap->GetHICON(&icon), Ok);
    const auto drawn = win32::sim::gdiplusIcon(icon);
    ASSERT_EQ(drawn->texts.size(), 1u);
    EXPECT_EQ(drawn->texts[0].text, L"12");
    // Color(128, 1, 2, 3) packs to 80, 01, 02 and 03 in hexadecimal, with alpha on top.
    EXPECT_EQ(drawn->texts[0].color, 0x80010203u);
    EXPECT_EQ(drawn->texts[0].alignment, StringAlignmentNear);  // no format: near, near
    EXPECT_EQ(drawn->texts[0].lineAlignment, StringAlignmentNear);
}

}  // namespace
