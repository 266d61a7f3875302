// The Windows API functions over the simulated desktop.

#include "win32/window.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "clock.h"
#include "desktop.h"

using win32::Desktop;

extern "C" {

WORD RegisterClassExW(const WNDCLASSEXW* windowClass) {
    return windowClass == nullptr ? 0 : Desktop::instance().registerClass(*windowClass);
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    const auto procedure = Desktop::instance().classProcedure(className);
    if (!procedure) {
        return nullptr;
    }
    CREATESTRUCTW create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cy = height;
    create.cx = width;
    create.y = y;
    create.x = x;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    return Desktop::instance().createWindow(create, *procedure);
}

BOOL DestroyWindow(HWND window) { return Desktop::instance().destroyWindow(window) ? TRUE : FALSE; }

BOOL IsWindow(HWND window) { return Desktop::instance().isWindow(window) ? TRUE : FALSE; }

BOOL ShowWindow(HWND window, int command) {
    bool wasVisible = false;
    const bool found = Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        wasVisible = record.visible;
        record.visible = command != SW_HIDE;
        if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE) {
            record.minimized = true;
        } else if (command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED) {
            record.minimized = false;
        }
    });
    return found && wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    bool visible = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { visible = record.visible; });
    return visible ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
    bool minimized = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { minimized = record.minimized; });
    return minimized ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    bool wasDisabled = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        wasDisabled = !record.enabled;
        record.enabled = enable != FALSE;
    });
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    bool enabled = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { enabled = record.enabled; });
    return enabled ? TRUE : FALSE;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    return Desktop::instance().withRecord(
               window, [&](Desktop::Record& record) { record.text = text != nullptr ? text : L""; })
               ? TRUE
               : FALSE;
}

int GetWindowTextW(HWND window, LPWSTR buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    std::wstring text;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { text = record.text; });
    const auto count = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1));
    std::wmemcpy(buffer, text.data(), count);
    buffer[count] = L'\0';
    return static_cast<int>(count);
}

int GetWindowTextLengthW(HWND window) {
    std::size_t length = 0;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { length = record.text.size(); });
    return static_cast<int>(length);
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (rect == nullptr) {
        return FALSE;
    }
    return Desktop::instance().withRecord(window, [&](Desktop::Record& record) { *rect = record.rect; })
               ? TRUE
               : FALSE;
}

BOOL SetWindowPos(HWND window, HWND /*insertAfter*/, int x, int y, int width, int height, UINT flags) {
    return Desktop::instance().withRecord(window,
                                          [&](Desktop::Record& record) {
                                              RECT& rect = record.rect;
                                              if ((flags & SWP_NOMOVE) == 0) {
                                                  const LONG w = rect.right - rect.left;
                                                  const LONG h = rect.bottom - rect.top;
                                                  rect = RECT{x, y, x + w, y + h};
                                              }
                                              if ((flags & SWP_NOSIZE) == 0) {
                                                  rect.right = rect.left + width;
                                                  rect.bottom = rect.top + height;
                                              }
                                              if ((flags & SWP_SHOWWINDOW) != 0) {
                                                  record.visible = true;
                                              }
                                              if ((flags & SWP_HIDEWINDOW) != 0) {
                                                  record.visible = false;
                                              }
                                          })
               ? TRUE
               : FALSE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL /*repaint*/) {
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND GetParent(HWND window) {
    HWND parent = nullptr;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) { parent = record.parent; });
    return parent;
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    LONG_PTR value = 0;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        if (index == GWLP_USERDATA) {
            value = record.userData;
        } else if (index == GWLP_WNDPROC) {
            value = reinterpret_cast<LONG_PTR>(record.procedure);
        }
    });
    return value;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    LONG_PTR old = 0;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        if (index == GWLP_USERDATA) {
            old = std::exchange(record.userData, value);
        } else if (index == GWLP_WNDPROC) {
            old = reinterpret_cast<LONG_PTR>(record.procedure);
            record.procedure = reinterpret_cast<WNDPROC>(value);
        }
    });
    return old;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SETTEXT:
            return SetWindowTextW(window, reinterpret_cast<LPCWSTR>(lParam));
        default:
            return 0;
    }
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure == nullptr ? 0 : procedure(window, message, wParam, lParam);
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Desktop::instance().send(window, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Desktop::instance().post(window, message, wParam, lParam) ? TRUE : FALSE;
}

UINT RegisterWindowMessageW(LPCWSTR name) {
    return name == nullptr ? 0 : Desktop::instance().registerMessage(name);
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
    return Desktop::instance().setTimer(window, id, elapse, procedure);
}

BOOL KillTimer(HWND window, UINT_PTR id) { return Desktop::instance().killTimer(window, id) ? TRUE : FALSE; }

DWORD GetTickCount() { return static_cast<DWORD>(win32::Clock::instance().now()); }

ULONGLONG GetTickCount64() { return win32::Clock::instance().now(); }

}  // extern "C"
