#pragma once
// GDI as far as drawing small bitmaps in memory needs it: memory device contexts,
// bitmaps, fonts, texts and alpha blending.
//
// A bitmap is a buffer of 32-bit pixels (0xAARRGGBB, alpha included), top row first.
// A memory device context (CreateCompatibleDC) draws into the bitmap selected into it.
// Nothing is rasterised from fonts: a text drawn into a bitmap is kept with it, with
// its rectangle, format, colour, background mode and font, for the simulation controls
// (win32/gdisim.h) to read; blending and filling change the pixels. Every object made
// here is live until DeleteDC or DeleteObject (win32/icon.h) lets it go. UI-thread objects.

#include "win32/types.h"

// SetBkMode.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// DrawTextW's format.
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_NOFULLWIDTHCHARBREAK = 0x00080000;

// PatBlt: every pixel of the rectangle becomes 0 (black, and transparent).
inline constexpr DWORD BLACKNESS = 0x00000042;

// LOGFONTW's weight, character set and quality.
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;

struct LOGFONTW {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    WCHAR lfFaceName[32] = {};
};

// AlphaBlend: source over, with the source's own alpha (premultiplied colours).
inline constexpr BYTE AC_SRC_OVER = 0x00;
inline constexpr BYTE AC_SRC_ALPHA = 0x01;

struct BLENDFUNCTION {
    BYTE BlendOp = AC_SRC_OVER;
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0;
};

extern "C" {
// A new memory device context, whatever `dc` is (null: the screen's). It starts with a
// 1 by 1 bitmap of its own selected (which SelectObject answers for the first bitmap
// selected, so that selecting it again takes the caller's bitmap out; it goes with the
// device context and is not counted as live), the system font, opaque background mode
// and black text.
HDC CreateCompatibleDC(HDC dc);
// Lets the device context go; the objects selected into it stay. FALSE for a handle
// that is no live device context.
BOOL DeleteDC(HDC dc);
// A new bitmap of `width` by `height` pixels, every pixel 0; null for a size below 1
// or a handle that is no live device context (null is the screen's, allowed).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A new 32-bit bitmap with the given pixels (0xAARRGGBB, top row first; null: all 0);
// null for another pixel size or a size below 1.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// Selects a bitmap or a font into the device context and answers the one of its kind
// selected before (null when none was); null for a handle that is neither, or a bitmap
// that another device context holds.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// The background mode and the text colour of the texts drawn next; each answers the one
// before (0 for a handle that is no live device context).
int SetBkMode(HDC dc, int mode);
COLORREF SetTextColor(HDC dc, COLORREF color);
// A new font as the record describes it.
HFONT CreateFontIndirectW(const LOGFONTW* font);
// Draws the text (the first `count` characters, -1: up to the terminator) into the
// rectangle of the bitmap selected into the device context, kept with that bitmap;
// answers the text's height (the font's height, 16 for the system font), 0 when there
// is no bitmap to draw into.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);
// Blends the source rectangle of the source device context's bitmap onto the
// destination rectangle of the destination's (scaled to it, nearest pixel): source over
// with the source's alpha (AC_SRC_ALPHA) and the constant alpha. Pixels outside either
// bitmap are left. FALSE when either device context has no bitmap or a size is below 1.
BOOL AlphaBlend(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend);
// Fills the rectangle of the selected bitmap: BLACKNESS only. FALSE otherwise.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD operation);
}
