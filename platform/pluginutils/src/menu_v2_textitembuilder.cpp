/*
 * Assembles a TextItem through chained calls. The constructor makes an empty item, each setter
 * stores one value in it unchecked and returns the builder, and build hands the item over as a
 * MenuItem. Setters can come in any order, and a field that isn't set keeps TextItem's default.
 */
#include "pluginutils/menu_v2/textitembuilder.h"

namespace menu_v2 {

TextItemBuilder::TextItemBuilder() : m_item(std::make_shared<TextItem>()) {}

TextItemBuilder& TextItemBuilder::command_id(UINT id) {
    m_item->command_id = id;
    return *this;
}

TextItemBuilder& TextItemBuilder::width(int width) {
    m_item->width = width;
    return *this;
}

TextItemBuilder& TextItemBuilder::text(std::wstring text) {
    m_item->text = std::move(text);
    return *this;
}

TextItemBuilder& TextItemBuilder::text_x_offset(int offset) {
    m_item->text_x_offset = offset;
    return *this;
}

TextItemBuilder& TextItemBuilder::text_y_offset(int offset) {
    m_item->text_y_offset = offset;
    return *this;
}

TextItemBuilder& TextItemBuilder::text_font_size(int points) {
    m_item->text_font_size = points;
    return *this;
}

TextItemBuilder& TextItemBuilder::text_font_style(std::wstring face) {
    m_item->text_font_style = std::move(face);
    return *this;
}

TextItemBuilder& TextItemBuilder::normal_image_height(int height) {
    m_item->normal_image_height = height;
    return *this;
}

TextItemBuilder& TextItemBuilder::normal_image_width(int width) {
    m_item->normal_image_width = width;
    return *this;
}

TextItemBuilder& TextItemBuilder::normal_image_horisontal_margin(int margin) {
    m_item->normal_image_horisontal_margin = margin;
    return *this;
}

TextItemBuilder& TextItemBuilder::normal_image_vertical_margin(int margin) {
    m_item->normal_image_vertical_margin = margin;
    return *this;
}

TextItemBuilder& TextItemBuilder::normal_image(com::ComPtr<OQ::IVexaPic> picture) {
    // The item then holds the picture for as long as it lives.
    m_item->normal_image = std::move(picture);
    return *this;
}

TextItemBuilder& TextItemBuilder::owner_drawn(bool ownerDrawn) {
    m_item->owner_drawn = ownerDrawn;
    return *this;
}

TextItemBuilder& TextItemBuilder::custom(bool custom) {
    m_item->custom = custom;
    return *this;
}

TextItemBuilder& TextItemBuilder::delete_image_horisontal_margin(int margin) {
    m_item->delete_image_horisontal_margin = margin;
    return *this;
}

std::shared_ptr<MenuItem> TextItemBuilder::build() {
    // The move leaves m_item null, so a new item has to follow at once, or the next setter would
    // write through a null pointer. The builder can then be used again: nothing carries over from
    // the item just built, and later setters can't change it.
    std::shared_ptr<MenuItem> built = std::move(m_item);
    m_item = std::make_shared<TextItem>();
    return built;
}

}  // namespace menu_v2
