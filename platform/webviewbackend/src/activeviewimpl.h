#pragma once
// The view a browser shows: its native window.

#include "webviewcontract/activeview.h"

namespace webviewbackend {

class ActiveViewImpl final : public wv2::ActiveView {
public:
    explicit ActiveViewImpl(HWND window) : m_window(window) {}

    HWND Window() const override { return m_window; }
    // The value has no meaning here.
    void Pass(std::uint32_t) override {}

private:
    HWND m_window;
};

}  // namespace webviewbackend
