/*
 * A separator that is owner-drawn from construction and has a fixed height, which the host scales.
 */
#include "pluginutils/menu_v2/customseparator.h"

namespace menu_v2 {
namespace {

constexpr int kSeparatorHeight = 9;

}  // namespace

CustomSeparator::CustomSeparator() { owner_drawn = true; }

int CustomSeparator::height() const { return kSeparatorHeight; }

}  // namespace menu_v2
