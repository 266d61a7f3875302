/*
 * Implements a small part of GDI over GdiTable, which holds the device contexts, bitmaps and
 * fonts. A call that changes a context fetches a copy, edits it and writes it back with
 * updateDeviceContext. Drawing goes to the bitmap selected into the context: AlphaBlend and PatBlt
 * change pixels, while DrawTextW just adds a record of the text to the bitmap. The functions in
 * win32::sim read the results back.
 */
#include "win32/gdi.h"

#include <cwchar>

#include "gditable.h"
#include "win32/gdisim.h"

using win32::GdiTable;

namespace {

constexpr LONG kSystemFontHeight = 16;

BYTE Channel(DWORD pixel, int shift) { return static_cast<BYTE>((pixel >> shift) & 0xFF); }

// Source over: the source's channels (premultiplied, scaled by the constant alpha) over
// the destination's, which keep what the source's alpha leaves.
DWORD Blend(DWORD source, DWORD destination, BLENDFUNCTION blend) {
    // For example, 0x80800000 with AC_SRC_ALPHA and a constant of 255 over 0xFFFFFFFF has a source
    // alpha of 128, so 127/255 of the destination stays. Red and alpha become 128 + 127 = 255,
    // green and blue 127: 0xFFFF7F7F.
    const unsigned constant = blend.SourceConstantAlpha;
    const unsigned sourceAlpha =
        (blend.AlphaFormat & AC_SRC_ALPHA) != 0 ? Channel(source, 24) * constant / 255 : constant;
    DWORD result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const unsigned channel = Channel(source, shift) * constant / 255 +
                                 Channel(destination, shift) * (255 - sourceAlpha) / 255;
        // Without the cap, a source channel larger than its alpha could pass 255 and spill into
        // the next channel's bits.
        result |= static_cast<DWORD>(channel > 255 ? 255 : channel) << shift;
    }
    return result;
}

std::wstring FaceOf(const std::optional<LOGFONTW>& font) {
    if (!font) {
        return L"System";
    }
    // The face name is a fixed array that may be full without a terminator, so the length search
    // stops at its end.
    return std::wstring(font->lfFaceName, wcsnlen(font->lfFaceName, std::size(font->lfFaceName)));
}

}  // namespace

extern "C" {

HDC CreateCompatibleDC(HDC) { return GdiTable::instance().addDeviceContext(); }

BOOL DeleteDC(HDC dc) { return GdiTable::instance().deleteDeviceContext(dc) ? TRUE : FALSE; }

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    // A null context is accepted; any other must be known to the table.
    if (width < 1 || height < 1 || (dc != nullptr && !GdiTable::instance().deviceContext(dc))) {
        return nullptr;
    }
    return GdiTable::instance().addBitmap(width, height, nullptr);
}

HBITMAP CreateBitmap(int width, int height, UINT /*planes*/, UINT bitsPerPixel, const void* bits) {
    // Pixels are handled as one DWORD each, so no other depth is accepted.
    if (width < 1 || height < 1 || bitsPerPixel != 32) {
        return nullptr;
    }
    return GdiTable::instance().addBitmap(width, height, static_cast<const DWORD*>(bits));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    std::optional<GdiTable::DeviceContext> context = GdiTable::instance().deviceContext(dc);
    if (!context) {
        return nullptr;
    }
    HGDIOBJ previous = nullptr;
    if (GdiTable::instance().isBitmap(object)) {
        const auto bitmap = static_cast<HBITMAP>(object);
        // A bitmap that is already selected elsewhere is refused; selecting it again into the
        // context that holds it is allowed and returns the same bitmap.
        if (context->bitmap != bitmap && GdiTable::instance().isSelected(bitmap)) {
            return nullptr;
        }
        previous = context->bitmap;
        context->bitmap = bitmap;
    } else if (GdiTable::instance().isFont(object)) {
        previous = context->font;
        context->font = static_cast<HFONT>(object);
    } else {
        return nullptr;
    }
    GdiTable::instance().updateDeviceContext(dc, *context);
    return previous;
}

int SetBkMode(HDC dc, int mode) {
    std::optional<GdiTable::DeviceContext> context = GdiTable::instance().deviceContext(dc);
    if (!context) {
        return 0;
    }
    const int previous = context->backgroundMode;
    context->backgroundMode = mode;
    GdiTable::instance().updateDeviceContext(dc, *context);
    return previous;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    std::optional<GdiTable::DeviceContext> context = GdiTable::instance().deviceContext(dc);
    if (!context) {
        return 0;
    }
    const COLORREF previous = context->textColor;
    context->textColor = color;
    GdiTable::instance().updateDeviceContext(dc, *context);
    return previous;
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    return font != nullptr ? GdiTable::instance().addFont(*font) : nullptr;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
    const std::optional<GdiTable::DeviceContext> context = GdiTable::instance().deviceContext(dc);
    if (!context || context->bitmap == nullptr || text == nullptr || rect == nullptr) {
        return 0;
    }
    const std::optional<LOGFONTW> font = GdiTable::instance().font(context->font);
    win32::sim::GdiText drawn;
    // A negative count means terminated text; otherwise exactly count characters are read, with no
    // look for a terminator.
    drawn.text = count < 0 ? std::wstring(text) : std::wstring(text, static_cast<std::size_t>(count));
    drawn.rect = *rect;
    drawn.format = format;
    drawn.color = context->textColor;
    drawn.backgroundMode = context->backgroundMode;
    drawn.face = FaceOf(font);
    // With no font found for the context, the record gets the face "System", this default height
    // and normal weight.
    drawn.height = font ? font->lfHeight : kSystemFontHeight;
    drawn.weight = font ? font->lfWeight : FW_NORMAL;
    GdiTable::instance().updateBitmap(context->bitmap,
                                      [&drawn](win32::sim::BitmapSnapshot& bitmap) { bitmap.texts.push_back(drawn); });
    // The result is the font's height without its sign, whatever the text: an lfHeight of -12
    // gives 12.
    return drawn.height < 0 ? -drawn.height : drawn.height;
}

BOOL AlphaBlend(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, BLENDFUNCTION blend) {
    const auto to = GdiTable::instance().deviceContext(destination);
    const auto from = GdiTable::instance().deviceContext(source);
    if (!to || !from || width < 1 || height < 1 || sourceWidth < 1 || sourceHeight < 1) {
        return FALSE;
    }
    // A snapshot taken before the update, so blending a bitmap onto itself reads the old pixels
    // throughout.
    const std::optional<win32::sim::BitmapSnapshot> image = GdiTable::instance().bitmap(from->bitmap);
    if (!image) {
        return FALSE;
    }
    const bool blended = GdiTable::instance().updateBitmap(to->bitmap, [&](win32::sim::BitmapSnapshot& target) {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const int tx = x + column;
                const int ty = y + row;
                // Nearest-pixel scaling by integer division: 2 source columns over 4 target
                // columns are read as 0, 0, 1, 1.
                const int sx = sourceX + column * sourceWidth / width;
                const int sy = sourceY + row * sourceHeight / height;
                // Pixels outside either bitmap are skipped one by one, so the part of an
                // overhanging rectangle that fits is still blended.
                if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height || sx < 0 || sy < 0 ||
                    sx >= image->width || sy >= image->height) {
                    continue;
                }
                DWORD& pixel = target.pixels[static_cast<std::size_t>(ty * target.width + tx)];
                pixel = Blend(image->pixels[static_cast<std::size_t>(sy * image->width + sx)], pixel, blend);
            }
        }
        // The record holds the rectangle as asked for, even where pixels were skipped.
        target.blends.push_back({RECT{x, y, x + width, y + height}, sourceWidth, sourceHeight,
                                 blend.SourceConstantAlpha, blend.AlphaFormat});
    });
    return blended ? TRUE : FALSE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD operation) {
    const auto context = GdiTable::instance().deviceContext(dc);
    // BLACKNESS is the one operation carried out; any other fails and leaves the bitmap untouched.
    if (!context || operation != BLACKNESS) {
        return FALSE;
    }
    const bool filled = GdiTable::instance().updateBitmap(context->bitmap, [&](win32::sim::BitmapSnapshot& target) {
        // Clipped to the bitmap: x = -2 with a width of 5 fills columns 0 to 2. The whole DWORD
        // becomes 0, so alpha is cleared along with the colours.
        for (int row = y < 0 ? 0 : y; row < y + height && row < target.height; ++row) {
            for (int column = x < 0 ? 0 : x; column < x + width && column < target.width; ++column) {
                target.pixels[static_cast<std::size_t>(row * target.width + column)] = 0;
            }
        }
    });
    return filled ? TRUE : FALSE;
}

}  // extern "C"

namespace win32::sim {

std::optional<BitmapSnapshot> bitmap(HBITMAP handle) { return GdiTable::instance().bitmap(handle); }

GdiObjectCounts liveGdiObjects() { return GdiTable::instance().counts(); }

}  // namespace win32::sim
