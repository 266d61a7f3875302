#include "defaultprocessing.h"

#include <string>

#include "oq/vexamessages.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ {

namespace {

constexpr const wchar_t* kPushButtonClass = L"pushbutton";

std::wstring TextOf(LPARAM lParam) {
    const auto text = reinterpret_cast<LPCWSTR>(lParam);
    return text != nullptr ? std::wstring(text) : std::wstring();
}

LRESULT SetText(HVEXAWND element, std::wstring WindowTable::Window::*field, LPARAM lParam) {
    return WindowTable::instance().update(
               element, [&](WindowTable::Window& window) { window.*field = TextOf(lParam); })
               ? TRUE
               : FALSE;
}

LRESULT SetPicture(HVEXAWND element, WPARAM picture, LPARAM module) {
    return WindowTable::instance().update(element,
                                          [&](WindowTable::Window& window) {
                                              window.picture = static_cast<UINT>(picture);
                                              window.pictureModule = reinterpret_cast<HINSTANCE>(module);
                                          })
               ? TRUE
               : FALSE;
}

void ChangeDpi(HVEXAWND dialog, HWND native, WPARAM wParam, LPARAM lParam) {
    const int dpi = HIWORD(wParam);
    if (dpi > 0) {
        WindowTable::instance().setDpi(dialog, dpi);
    }
    const auto* rect = reinterpret_cast<const RECT*>(lParam);
    if (rect != nullptr) {
        SetWindowPos(native, nullptr, rect->left, rect->top, rect->right - rect->left,
                     rect->bottom - rect->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT PushButtonProcessing(HVEXAWND element, const WindowTable::Window& button, UINT message,
                             WPARAM wParam) {
    switch (message) {
        case BM_SETCHECK:
            WindowTable::instance().update(
                element, [&](WindowTable::Window& window) { window.check = static_cast<int>(wParam); });
            return 0;
        case BM_GETCHECK:
            return button.check;
        case WM_LBUTTONUP: {
            const UINT id = button.id != 0 ? button.id : button.number;
            SendMessageW(button.native, WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED),
                         reinterpret_cast<LPARAM>(element));
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace

LRESULT DialogDefaultProcessing(HVEXAWND dialog, HWND native, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            return 0;
        case WM_DPICHANGED:
            ChangeDpi(dialog, native, wParam, lParam);
            return 0;
        default:
            return DefWindowProcW(native, message, wParam, lParam);
    }
}

LRESULT ElementDefaultProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT:
            return SetText(element, &WindowTable::Window::text, lParam);
        case VEXAM_SETACCTEXT:
            return SetText(element, &WindowTable::Window::accText, lParam);
        case VEXAM_SETHINT:
            return SetText(element, &WindowTable::Window::hint, lParam);
        case VEXAM_SETPICTURE:
            return SetPicture(element, wParam, lParam);
        default:
            break;
    }
    const auto found = WindowTable::instance().find(element);
    if (!found || found->className != kPushButtonClass) {
        return 0;
    }
    return PushButtonProcessing(element, *found, message, wParam);
}

}  // namespace OQ
