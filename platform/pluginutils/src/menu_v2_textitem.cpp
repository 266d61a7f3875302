#include "pluginutils/menu_v2/textitem.h"

#include <algorithm>

namespace menu_v2 {

int TextItem::height() const {
    const int textLine = (text_font_size * 8 + 3) / 6;  // points to pixels at 96 dpi (4/3), rounded
    const int textHeight = textLine + 2 * text_y_offset;
    const int imageHeight = normal_image ? normal_image_height + 2 * normal_image_vertical_margin : 0;
    return std::max(textHeight, imageHeight);
}

}  // namespace menu_v2
