#pragma once
// wv2::ActiveView: the back end's view that a browser shows at the moment. The library
// calls positions 2 and 3 only.

#include <cstdint>

#include "win32/types.h"

namespace wv2 {

class ActiveView {
public:
    virtual ~ActiveView() = default;             // 0
    virtual void Reserved1() {}                  // 1
    virtual HWND Window() const = 0;             // 2: the view's native window
    virtual void Pass(std::uint32_t value) = 0;  // 3: a value the back end gives its meaning
};

}  // namespace wv2
