#pragma once
// Windows, window procedures, the UI thread's message queue, timers and the tick count.
// Everything here runs on the UI thread except PostMessageW, which any thread may call.
// SendMessageW calls the window procedure directly; it does not marshal between threads.
//
// A window's rectangle is kept in screen coordinates for a top-level window and in its
// parent's client coordinates for a child window; GetWindowRect gives it as it is kept.
// The client area is the window's rectangle less its frame (WS_THICKFRAME: SM_CXFRAME
// and SM_CYFRAME on each side; else WS_DLGFRAME: SM_CXFIXEDFRAME and SM_CYFIXEDFRAME;
// else WS_BORDER: SM_CXBORDER and SM_CYBORDER) and, with WS_CAPTION, SM_CYCAPTION at the
// top. A window created with a parent but without WS_CHILD is owned by that window.

#include "win32/messages.h"
#include "win32/types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct WNDCLASSEXW {
    UINT cbSize = 48;
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HANDLE hCursor = nullptr;
    HANDLE hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
    HICON hIconSm = nullptr;
};

struct CREATESTRUCTW {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCWSTR lpszName = nullptr;
    LPCWSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWLP_USERDATA = -21;

inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;

// CreateWindowExW's x and width: the system chooses the place or the size. A top-level
// window then gets the default position (CW_DEFAULT_LEFT, CW_DEFAULT_TOP) and the default
// size (CW_DEFAULT_WIDTH x CW_DEFAULT_HEIGHT); a child gets 0 for either.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);
inline constexpr int CW_DEFAULT_LEFT = 26;
inline constexpr int CW_DEFAULT_TOP = 26;
inline constexpr int CW_DEFAULT_WIDTH = 800;
inline constexpr int CW_DEFAULT_HEIGHT = 600;

// Class styles, kept with the class and given back by GetClassInfoExW.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;

// A system colour as a class background brush: the colour's number plus 1.
inline constexpr int COLOR_WINDOW = 5;

inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline constexpr UINT SWP_NOCOPYBITS = 0x0100;
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;
inline constexpr UINT SWP_NOSENDCHANGING = 0x0400;
inline constexpr UINT SWP_DEFERERASE = 0x2000;
inline constexpr UINT SWP_ASYNCWINDOWPOS = 0x4000;

// SetWindowPos's insertAfter. The z-order is not simulated: these are recorded only.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

// ChangeWindowMessageFilterEx: the actions, and the record's ExtStatus.
inline constexpr DWORD MSGFLT_RESET = 0;
inline constexpr DWORD MSGFLT_ALLOW = 1;
inline constexpr DWORD MSGFLT_DISALLOW = 2;
inline constexpr DWORD MSGFLTINFO_NONE = 0;
inline constexpr DWORD MSGFLTINFO_ALREADYALLOWED_FORWND = 1;
inline constexpr DWORD MSGFLTINFO_ALREADYDISALLOWED_FORWND = 2;

struct CHANGEFILTERSTRUCT {
    DWORD cbSize = 8;
    DWORD ExtStatus = 0;
};

inline constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;

extern "C" {

// A second registration of a class name fails (0) and changes nothing.
WORD RegisterClassExW(const WNDCLASSEXW* windowClass);
// The registration of a class: its style, procedure, cursor, background, icons and
// name (the name as registered). FALSE for a class that is not registered.
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* windowClass);
// Sends WM_NCCREATE and WM_CREATE; a window created with WS_VISIBLE is then shown as
// ShowWindow(SW_SHOW) shows it. The window belongs to the calling thread and process.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Deactivates the window when it is the active one, sends it WM_DESTROY, destroys its
// children and owned windows the same way, then sends it WM_NCDESTROY. Its timers and
// hot keys go with it.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
// Shows, hides, minimises, maximises or restores the window. The window gets, in this
// order: WM_SHOWWINDOW when its visibility changes; WM_WINDOWPOSCHANGED when its
// visibility, state or place changes, then WM_MOVE when its client area moved and
// WM_SIZE (SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED, the client size in lParam)
// when its state or client size changed or it is shown for the first time; last the
// activation messages (see win32/activation.h) of the commands that activate a top-level
// window (SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOW, SW_RESTORE,
// SW_SHOWDEFAULT) or deactivate it (SW_HIDE, SW_MINIMIZE, SW_FORCEMINIMIZE). A minimised
// window lies at (-32000, -32000) with the size SM_CXMINIMIZED x SM_CYMINIMIZED and has
// no client area; a maximised one fills its monitor's work area with its client area
// and caption (its frame lies outside). SW_RESTORE brings a minimised window back to
// the state it had before. Returns whether the window was visible before the call.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
BOOL IsZoomed(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL SetWindowTextW(HWND window, LPCWSTR text);
int GetWindowTextW(HWND window, LPWSTR buffer, int capacity);
int GetWindowTextLengthW(HWND window);
BOOL GetWindowRect(HWND window, RECT* rect);
// (0, 0, client width, client height).
BOOL GetClientRect(HWND window, RECT* rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
// Moves and sizes the window (SWP_NOMOVE, SWP_NOSIZE keep either) and shows or hides it
// (SWP_SHOWWINDOW, SWP_HIDEWINDOW, without WM_SHOWWINDOW, as on the original platform).
// The window gets WM_WINDOWPOSCHANGED with a WINDOWPOS of its new place and the flags as
// given, then WM_MOVE and WM_SIZE as ShowWindow sends them; without SWP_NOACTIVATE a
// visible top-level window is activated. A maximised window keeps its state; for a
// minimised one the call sets the place it comes back to when restored, and it gets no
// message but the activation.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// The window given as parent at creation or by SetParent: the parent of a child, the
// owner of another.
HWND GetParent(HWND window);
// Makes `parent` the window's parent (null: none) and answers the one before, or null
// when either is no window or the window would lie in itself. The window keeps its
// rectangle, as it is kept (a child's then counts in its new parent's client area) and
// its visibility; it gets no message.
HWND SetParent(HWND window, HWND parent);
// GW_OWNER: the owner of a window that is not a child; GW_CHILD: the child window
// (WS_CHILD) made or moved under the window first; null for every other relation.
HWND GetWindow(HWND window, UINT relation);
// The thread that created the window; the creating process goes to `processId` (when
// given). 0 for a window that does not exist.
DWORD GetWindowThreadProcessId(HWND window, LPDWORD processId);
// GWLP_WNDPROC, GWLP_USERDATA, GWL_STYLE (with the WS_VISIBLE, WS_DISABLED, WS_MINIMIZE
// and WS_MAXIMIZE bits of the window's current state) and GWL_EXSTYLE. Setting the style
// sets those states as its bits say, without any message.
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
// The default processing: WM_NCCREATE answers TRUE, WM_CLOSE destroys the window,
// WM_SETTEXT sets its text, and WM_SYSCOMMAND (its low four bits masked off) minimises
// (SC_MINIMIZE), maximises (SC_MAXIMIZE) or restores (SC_RESTORE) the window or sends it
// WM_CLOSE (SC_CLOSE); every system command is recorded in the journal, as the start of
// an interactive move or size (SC_MOVE, SC_SIZE), which is not simulated further, is.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Both carry GetCurrentProcessId() as the process the message comes from.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Not part of the original API. The process that sent or posted the message that the
// calling thread is handling now: inside a window procedure, the process of the message
// it was called for; for a message sent from within the handling of another, the
// innermost one, and the outer one's again once it returns. Messages that this process
// sends or posts, timer messages, and the messages that the desktop itself sends a
// window (creation, WM_SIZE, WM_ACTIVATE, the desktop's input and sizing messages, its
// broadcasts) carry GetCurrentProcessId(); a simulation control names the process of a
// message that it sends or posts as another process would. 0 while the thread handles
// no message. On the original platform the system's message filtering keeps other
// processes' private messages from the window; here the window asks this instead.
DWORD GetCurrentMessageSenderProcessId();

UINT RegisterWindowMessageW(LPCWSTR name);
// Lets the message reach the window from less privileged processes. Recorded and kept
// per window (ExtStatus reports whether it was already allowed); messages are not
// filtered here, so nothing else changes. FALSE for a window that does not exist or a
// record whose cbSize is not 8.
BOOL ChangeWindowMessageFilterEx(HWND window, UINT message, DWORD action, CHANGEFILTERSTRUCT* status);
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);
DWORD GetTickCount();
ULONGLONG GetTickCount64();
}
