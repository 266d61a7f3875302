#pragma once
// A base of windows that the window manager knows: holds the name under which `Window`
// is registered and its placement saved. The owner sets it before the window is created.

#include <string>
#include <utility>

namespace pluginutils {

template <class Window>
class ZizurManageWindow {
public:
    void setZizurWindowName(std::wstring name) { m_zizurWindowName = std::move(name); }
    const std::wstring& getZizurWindowName() const { return m_zizurWindowName; }

protected:
    ZizurManageWindow() = default;
    ~ZizurManageWindow() = default;

private:
    std::wstring m_zizurWindowName;
};

}  // namespace pluginutils
