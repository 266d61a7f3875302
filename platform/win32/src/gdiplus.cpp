/*
 * Models the part of GDI+ that reads an icon, draws text on it and makes a new icon. DrawString
 * draws no pixels but adds a record to the bitmap's state. FromHICON fills that state from the
 * icon tables, Graphics shares it with the image, and GetHICON stores its contents under a new
 * icon handle, so texts carry over when that icon is read again. Failures are kept as a status in
 * the object.
 */
#include "win32/gdiplus.h"

#include <cwchar>
#include <utility>

#include "gdiplusbitmapstate.h"
#include "gdiplusicons.h"
#include "icontable.h"

namespace Gdiplus {
namespace {

BYTE Channel(ARGB argb, int shift) { return static_cast<BYTE>((argb >> shift) & 0xFF); }

// The live icon's size, as the icon table knows it, and what GDI+ drew on it if GDI+
// made it; a failed state for a null handle or one that is no live icon.
std::shared_ptr<BitmapState> StateOfIcon(HICON icon) {
    auto state = std::make_shared<BitmapState>();
    state->source = icon;
    const auto live = win32::IconTable::instance().find(icon);
    if (!live) {
        state->status = InvalidParameter;
        return state;
    }
    state->width = static_cast<UINT>(live->width);
    state->height = static_cast<UINT>(live->height);
    // An icon that GDI+ did not make has a size but starts without texts; one from GetHICON brings
    // along what was drawn on it.
    if (const auto made = win32::GdiplusIcons::instance().find(icon)) {
        state->texts = made->texts;
    }
    return state;
}

std::wstring TextOf(const WCHAR* text, INT length) {
    // A negative length means terminated text; otherwise exactly that many characters are read.
    if (length < 0) {
        return text;
    }
    return std::wstring(text, static_cast<std::size_t>(length));
}

}  // namespace

// Packs the channels as 0xAARRGGBB: (255, 16, 32, 48) gives 0xFF102030.
Color::Color(BYTE alpha, BYTE red, BYTE green, BYTE blue)
    : m_argb((static_cast<ARGB>(alpha) << 24) | (static_cast<ARGB>(red) << 16) |
             (static_cast<ARGB>(green) << 8) | static_cast<ARGB>(blue)) {}

BYTE Color::GetA() const { return Channel(m_argb, 24); }
BYTE Color::GetR() const { return Channel(m_argb, 16); }
BYTE Color::GetG() const { return Channel(m_argb, 8); }
BYTE Color::GetB() const { return Channel(m_argb, 0); }

FontFamily::FontFamily(const WCHAR* name) {
    // Any non-empty name is accepted, with no check that such a font is installed.
    if (name == nullptr || *name == L'\0') {
        m_status = InvalidParameter;
        return;
    }
    m_name = name;
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit)
    : m_size(emSize), m_style(style), m_unit(unit) {
    // The negated test also refuses a NaN size, which emSize <= 0 would let through.
    if (family == nullptr || family->GetLastStatus() != Ok || !(emSize > 0)) {
        m_status = InvalidParameter;
        return;
    }
    m_family = family->GetName();
}

Brush::~Brush() = default;

Status SolidBrush::GetColor(Color* color) const {
    if (color == nullptr) {
        return InvalidParameter;
    }
    *color = m_color;
    return Ok;
}

Status StringFormat::SetAlignment(StringAlignment alignment) {
    m_alignment = alignment;
    return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment alignment) {
    m_lineAlignment = alignment;
    return Ok;
}

// Reports each image made, failed ones included; the destructor reports its end, so the two calls
// stay paired.
Image::Image(std::shared_ptr<BitmapState> state) : m_state(std::move(state)) {
    win32::GdiplusIcons::instance().bitmapMade();
}

Image::~Image() { win32::GdiplusIcons::instance().bitmapDeleted(); }

UINT Image::GetWidth() const { return m_state->width; }
UINT Image::GetHeight() const { return m_state->height; }
Status Image::GetLastStatus() const { return m_state->status; }

Bitmap::Bitmap(std::shared_ptr<BitmapState> state) : Image(std::move(state)) {}

// The result is never null; a bad icon shows in GetLastStatus(). The caller owns the bitmap and
// must delete it.
Bitmap* Bitmap::FromHICON(HICON icon) { return new Bitmap(StateOfIcon(icon)); }

Status Bitmap::GetHICON(HICON* icon) const {
    if (icon == nullptr) {
        return InvalidParameter;
    }
    if (GetLastStatus() != Ok) {
        return GetLastStatus();
    }
    const BitmapState& state = State();
    *icon = win32::IconTable::instance().add(nullptr, 0, static_cast<int>(state.width),
                                             static_cast<int>(state.height));
    // The icon table gets the size and this one the texts, under the same handle, which is why the
    // icon is added there first.
    win32::GdiplusIcons::instance().add(
        *icon, win32::sim::GdiplusIcon{state.source, state.width, state.height, state.texts});
    return Ok;
}

Graphics::Graphics(std::shared_ptr<BitmapState> state, Status status)
    : m_state(std::move(state)), m_status(status) {}

Graphics::~Graphics() = default;

Graphics* Graphics::FromImage(Image* image) {
    if (image == nullptr) {
        return new Graphics(nullptr, InvalidParameter);
    }
    // Sharing the state lets drawings reach the image and keeps the state alive if the image is
    // deleted first.
    return new Graphics(image->m_state, image->GetLastStatus());
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush) {
    // This also guards m_state, which is null after FromImage(nullptr).
    if (m_status != Ok) {
        return m_status;
    }
    // The cast gives null for a null brush and for any other kind of brush; both are refused
    // below.
    const auto* solid = dynamic_cast<const SolidBrush*>(brush);
    if (text == nullptr || font == nullptr || font->GetLastStatus() != Ok || solid == nullptr) {
        return InvalidParameter;
    }
    Color color;
    solid->GetColor(&color);
    const StringFormat defaults;
    const StringFormat& placement = format != nullptr ? *format : defaults;
    m_state->texts.push_back(win32::sim::GdiplusText{
        TextOf(text, length), font->GetFamilyName(), font->GetSize(), font->GetStyle(), font->GetUnit(),
        color.GetValue(), layout, placement.GetAlignment(), placement.GetLineAlignment()});
    return Ok;
}

}  // namespace Gdiplus
