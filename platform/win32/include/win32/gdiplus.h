#pragma once
// GDI+, as far as drawing a text onto an icon needs it: a bitmap made from an icon, a
// graphics object over it, a font of a family, size and style, a solid brush, a string
// format that places the text in its layout rectangle, and a new icon made from the
// bitmap. Nothing is rasterised: each text drawn is recorded with its font, brush,
// layout rectangle and alignment, and an icon made from the bitmap carries what was
// drawn so far (win32/gdiplussim.h reads it).
//
// GDI+ is started by the host process, as the original platform requires; the
// simulated desktop's process has it started. Objects are plain C++ objects that their
// creator deletes. An object whose construction failed answers the failure from
// GetLastStatus, and every operation on it fails the same way. The UI thread uses them.

#include <memory>
#include <string>

#include "win32/types.h"

namespace Gdiplus {

enum Status : int {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
};

using REAL = float;
using ARGB = DWORD;

enum FontStyle : int {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
};

enum Unit : int {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
};

enum StringAlignment : int {
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

// A colour with its opacity: alpha, red, green and blue, 0 to 255 each.
class Color {
public:
    Color() = default;
    Color(BYTE alpha, BYTE red, BYTE green, BYTE blue);
    ARGB GetValue() const { return m_argb; }
    BYTE GetA() const;
    BYTE GetR() const;
    BYTE GetG() const;
    BYTE GetB() const;

private:
    ARGB m_argb = 0xFF000000;  // opaque black
};

struct RectF {
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;

    RectF() = default;
    RectF(REAL x, REAL y, REAL width, REAL height) : X(x), Y(y), Width(width), Height(height) {}
};

// A font family by name. InvalidParameter for a null or empty name.
class FontFamily {
public:
    explicit FontFamily(const WCHAR* name);
    Status GetLastStatus() const { return m_status; }
    const std::wstring& GetName() const { return m_name; }

private:
    std::wstring m_name;
    Status m_status = Ok;
};

// A font of a family, an em size in `unit`s and a style (FontStyle values, combined).
// InvalidParameter for a family that is null or failed, or a size that is not positive.
class Font {
public:
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    Status GetLastStatus() const { return m_status; }
    const std::wstring& GetFamilyName() const { return m_family; }
    REAL GetSize() const { return m_size; }
    INT GetStyle() const { return m_style; }
    Unit GetUnit() const { return m_unit; }

private:
    std::wstring m_family;
    REAL m_size = 0;
    INT m_style = FontStyleRegular;
    Unit m_unit = UnitPoint;
    Status m_status = Ok;
};

class Brush {
public:
    virtual ~Brush();
};

class SolidBrush final : public Brush {
public:
    explicit SolidBrush(const Color& color) : m_color(color) {}
    Status GetColor(Color* color) const;

private:
    Color m_color;
};

// Where a text goes in its layout rectangle: horizontally (SetAlignment) and vertically
// (SetLineAlignment), near (left, top) at the start.
class StringFormat {
public:
    Status SetAlignment(StringAlignment alignment);
    Status SetLineAlignment(StringAlignment alignment);
    StringAlignment GetAlignment() const { return m_alignment; }
    StringAlignment GetLineAlignment() const { return m_lineAlignment; }

private:
    StringAlignment m_alignment = StringAlignmentNear;
    StringAlignment m_lineAlignment = StringAlignmentNear;
};

class Graphics;
struct BitmapState;

class Image {
public:
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    UINT GetWidth() const;
    UINT GetHeight() const;
    Status GetLastStatus() const;

protected:
    explicit Image(std::shared_ptr<BitmapState> state);
    const BitmapState& State() const { return *m_state; }

private:
    friend class Graphics;
    std::shared_ptr<BitmapState> m_state;
};

class Bitmap final : public Image {
public:
    // A new bitmap (the caller deletes it) of the icon's size holding the icon's
    // picture: the size LoadImageW gave it, or for an icon that Bitmap::GetHICON made its
    // size and what was drawn on it. InvalidParameter for a null icon and for a handle
    // that is no live icon (one destroyed already, say).
    static Bitmap* FromHICON(HICON icon);
    // Makes a new icon of the bitmap's size from the bitmap as drawn so far; the caller
    // destroys it with DestroyIcon.
    Status GetHICON(HICON* icon) const;

private:
    explicit Bitmap(std::shared_ptr<BitmapState> state);
};

// Draws onto an image. Made by FromImage; the caller deletes it before the image.
class Graphics {
public:
    // A new graphics object over the image (the caller deletes it); it fails as the
    // image failed, or with InvalidParameter for a null image.
    static Graphics* FromImage(Image* image);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Status GetLastStatus() const { return m_status; }
    // Draws `length` characters of the text (-1: up to its terminator) in the font with
    // the brush, placed in the layout rectangle as the format says (null: near, near).
    // InvalidParameter for a null text, font or brush, or a font that failed.
    Status DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                      const StringFormat* format, const Brush* brush);

private:
    Graphics(std::shared_ptr<BitmapState> state, Status status);

    std::shared_ptr<BitmapState> m_state;
    Status m_status;
};

}  // namespace Gdiplus
