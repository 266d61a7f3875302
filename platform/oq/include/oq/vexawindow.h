#pragma once
// A library window as a value: the handle of one library window, or none, with the few
// operations that the library's control wrappers share. Copying it copies the handle.

#include <string>

#include "oq/vexaapi.h"
#include "win32/messages.h"

namespace OQ {

class CVexaWindow {
public:
    CVexaWindow() = default;
    explicit CVexaWindow(HVEXAWND window) : m_window(window) {}

    HVEXAWND GetHandle() const { return m_window; }
    bool IsNull() const { return m_window == nullptr; }
    operator HVEXAWND() const { return m_window; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return vexaSendMessage(m_window, message, wParam, lParam);
    }
    // WM_SETTEXT with the text (an edit then tells its parent, EN_CHANGE).
    BOOL SetWindowText(const std::wstring& text) const {
        return static_cast<BOOL>(SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    std::wstring GetWindowText() const { return vexaGetWindowText(m_window); }
    // WM_GETTEXTLENGTH: the length of the text in characters.
    int GetWindowTextLength() const { return static_cast<int>(SendMessage(WM_GETTEXTLENGTH)); }
    BOOL EnableWindow(BOOL enable) const { return vexaEnableWindow(m_window, enable); }
    bool IsWindowEnabled() const {
        return m_window != nullptr && (vexaGetStyle(m_window) & WS_DISABLED) == 0;
    }

private:
    HVEXAWND m_window = nullptr;
};

}  // namespace OQ
