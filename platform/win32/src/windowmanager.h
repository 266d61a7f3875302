#pragma once

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "desktop.h"
#include "showcommand.h"
#include "windowgeometry.h"

namespace win32 {

// What the desktop's window manager does to windows: showing, placing, the states
// (minimised, maximised, restored), activation, the foreground window and the keyboard
// focus, with the messages each change sends. It works over the Desktop's records and
// sends with no lock held.
class WindowManager {
public:
    static WindowManager& instance();

    // Whether the window was visible; nothing for a window that does not exist or a
    // command that does not.
    std::optional<bool> show(HWND window, int command);
    bool setPosition(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

    std::optional<RECT> clientRect(HWND window) const;
    // The client area's upper-left corner in screen coordinates.
    std::optional<POINT> clientOrigin(HWND window) const;
    // Where the window lies when maximised.
    std::optional<RECT> maximizedRect(HWND window) const;
    HMONITOR monitorOf(HWND window, DWORD flags) const;
    UINT dpiOf(HWND window) const;
    // Gives the window its own DPI, with WM_DPICHANGED to a top-level window whose DPI changes.
    void setDpi(HWND window, UINT dpi);

    HWND foreground() const;
    HWND active() const;
    HWND focus() const;
    bool setForeground(HWND window);
    // The window that was active; nothing when the window cannot be activated.
    std::optional<HWND> setActive(HWND window);
    bool bringToTop(HWND window);
    // The window that had the focus; nothing when the window cannot take it.
    std::optional<HWND> setFocus(HWND window);
    void activateByUser(HWND window, bool click);
    // Takes the activation and the focus from the window and everything in it.
    void beforeDestroy(HWND window);

    bool attachThreadInput(DWORD thread, DWORD toThread, bool attach);
    std::vector<std::pair<DWORD, DWORD>> attachedThreadInputs() const;

    void reset();

private:
    struct Place {
        ShowState state;
        RECT rect;
        RECT normalRect;
    };

    WindowManager() = default;
    Place placeFor(const Desktop::Record& record, const ShowState& next) const;
    std::optional<RECT> maximizedRect(const Desktop::Record& record, const RECT& normalRect) const;
    void move(HWND window, const Desktop::Record& before, const Place& after, HWND insertAfter, UINT flags);
    // `anew`: the window hears WM_ACTIVATE also when it is the active one already (a
    // minimised window that is restored).
    void activate(HWND window, WORD code, bool intoForeground, bool anew = false);
    void deactivate(HWND window);
    void giveForegroundTo(HWND other);
    void moveFocus(HWND window);
    HWND alive(HWND window) const;

    mutable std::mutex m_mutex;
    HWND m_foreground = nullptr;
    HWND m_active = nullptr;
    HWND m_focus = nullptr;
    std::vector<std::pair<DWORD, DWORD>> m_attached;
};

// The frame metrics as GetSystemMetrics answers them now.
FrameMetrics CurrentFrameMetrics();
// Whether the window can be this process's active window: a top-level window of it.
bool IsActivatable(const Desktop::Record& record);

}  // namespace win32
