#pragma once
// Builds a text item of an owner-drawn menu, one property at a time, as
// builder.command_id(40534).width(200).text(L"Available") ... .build().

#include <memory>
#include <string>

#include "pluginutils/menu_v2/textitem.h"

namespace menu_v2 {

class TextItemBuilder {
public:
    TextItemBuilder();

    TextItemBuilder& command_id(UINT id);
    TextItemBuilder& width(int width);
    TextItemBuilder& text(std::wstring text);
    TextItemBuilder& text_x_offset(int offset);
    TextItemBuilder& text_y_offset(int offset);
    TextItemBuilder& text_font_size(int points);
    TextItemBuilder& text_font_style(std::wstring face);
    TextItemBuilder& normal_image_height(int height);
    TextItemBuilder& normal_image_width(int width);
    TextItemBuilder& normal_image_horisontal_margin(int margin);
    TextItemBuilder& normal_image_vertical_margin(int margin);
    TextItemBuilder& normal_image(com::ComPtr<OQ::IVexaPic> picture);
    TextItemBuilder& owner_drawn(bool ownerDrawn);
    // Whether the item is a custom status, which has a delete image.
    TextItemBuilder& custom(bool custom);
    TextItemBuilder& delete_image_horisontal_margin(int margin);

    // The item built so far; the builder starts a new one.
    std::shared_ptr<MenuItem> build();

private:
    std::shared_ptr<TextItem> m_item;
};

}  // namespace menu_v2
