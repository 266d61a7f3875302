#pragma once
// A text item of an owner-drawn menu, with an optional picture left of its text and,
// for a custom status, a delete image at its right end (from the delete image's
// horizontal margin to the item's right edge). Made with TextItemBuilder.
//
// Its height at 96 dpi is the larger of its text line (the vertical offset above and
// below a line of 4/3 of the font size in points) and its picture with the vertical
// margin above and below.

#include <string>

#include "com/comptr.h"
#include "oq/vexapic.h"
#include "pluginutils/menu_v2/menuitem.h"

namespace menu_v2 {

class TextItem final : public MenuItem {
public:
    bool is_separator() const override { return false; }
    int height() const override;
    std::wstring label() const override { return text; }

    std::wstring text;
    int text_x_offset = 0;
    int text_y_offset = 0;
    int text_font_size = 0;  // points
    std::wstring text_font_style;
    int normal_image_height = 0;
    int normal_image_width = 0;
    int normal_image_horisontal_margin = 0;
    int normal_image_vertical_margin = 0;
    com::ComPtr<OQ::IVexaPic> normal_image;
    bool custom = false;
    int delete_image_horisontal_margin = 0;
};

}  // namespace menu_v2
