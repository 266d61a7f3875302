#include "signin/layoutmargins.h"

#include <cmath>
#include <cstddef>

LayoutMargins ReplaceMargin(const LayoutMargins& margins, MarginSide side, float value) {
    LayoutMargins result;
    for (std::size_t index = 0; index < margins.size(); ++index) {
        result[index] = std::trunc(margins[index]);
    }
    result[static_cast<std::size_t>(side)] = value;
    return result;
}
