#pragma once
// Simulation controls of the Windows stand-in: pump the UI queue, drive the one clock,
// look at the windows, send messages as the desktop or another process would, set up the
// monitors, metrics and settings, script message boxes, and read what reached the
// desktop and the shell. Used by tests and by the simulated client, never by the plug-in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32/messages.h"
#include "win32/process.h"
#include "win32/types.h"

namespace win32::sim {

// --- The queue and the clock -------------------------------------------------------

// Runs every posted message and step, including those posted while it runs, until the
// queue is empty. Returns how many ran.
std::size_t pump();
std::size_t pendingMessages();
// Calls `listener` on the posting thread, from any thread, after each message or step
// posted to the UI queue, so that a client waiting for input can pump then. One listener
// at a time; an empty one ends it (no call runs once this returns). It must not post.
void onPosted(std::function<void()> listener);

// The clock. Manual mode (the default, for tests) stands still until advance(); real
// mode follows the machine's monotonic clock.
void useManualClock(std::uint64_t startMs = 0);
void useRealClock();
bool isManualClock();
std::uint64_t now();

// Manual clock: moves time forward by `ms`, firing each timer that falls due in due
// order at its due time, and pumping the queue after each.
void advance(std::uint64_t ms);

// Real clock: fires the timers that are due now and pumps after each. Returns how many fired.
std::size_t runDueTimers();

// Milliseconds until the earliest timer falls due, or nothing when no timer runs.
std::optional<std::uint64_t> untilNextTimer();

// --- Windows -----------------------------------------------------------------------

struct WindowSnapshot {
    HWND handle = nullptr;
    std::wstring className;
    std::wstring text;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    RECT rect;  // as GetWindowRect gives it
    HWND parent = nullptr;
    bool maximized = false;
    UINT dpi = 0;     // as GetDpiForWindow gives it
    DWORD style = 0;  // as GWL_STYLE gives it
    DWORD exStyle = 0;
    DWORD threadId = 0;
    DWORD processId = 0;
};

// All live windows, in creation order.
std::vector<WindowSnapshot> windows();

// A top-level window of another application. It has no window procedure here: what is
// sent to it answers 0, what is posted to it is dropped.
struct ForeignWindow {
    std::wstring className = L"ForeignWindow";
    std::wstring text;
    RECT rect{0, 0, 800, 600};
    DWORD processId = 5100;
    DWORD threadId = 5104;
    bool visible = true;
};
HWND addForeignWindow(const ForeignWindow& window);

// The icon (ICON_SMALL or ICON_BIG) that WM_SETICON gave the window through the default
// procedure; null when none.
HICON windowIcon(HWND window, WPARAM which);

// --- Messages as the desktop or another process sends them ------------------------

// The process of the shell, which broadcasts "TaskbarCreated".
inline constexpr DWORD kShellProcessId = 1200;

// Sends or posts a message as the process `fromProcess` does: the window's procedure
// sees it in GetCurrentMessageSenderProcessId(). The desktop's own messages (input,
// sizing, activation, settings) reach a window on its own thread and count as its own
// process's, the default.
LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                    DWORD fromProcess = GetCurrentProcessId());
bool postMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                 DWORD fromProcess = GetCurrentProcessId());
// Sends the message to every top-level window of this process, in creation order.
void broadcastMessage(UINT message, WPARAM wParam, LPARAM lParam, DWORD fromProcess = GetCurrentProcessId());

// The desktop's messages whose lParam points to a record: the simulated desktop builds
// the record, sends the message and gives back the result and the record as the window
// left it.
template <class Record>
struct Reply {
    LRESULT result = 0;
    Record record;
};
// WM_SIZING: `edge` is WMSZ_LEFT ... WMSZ_BOTTOMRIGHT, `dragged` the rectangle dragged to.
Reply<RECT> sendSizing(HWND window, WPARAM edge, RECT dragged, DWORD fromProcess = GetCurrentProcessId());
// WM_GETMINMAXINFO with the desktop's defaults: the maximised size and position of the
// window on its monitor, SM_CXMINTRACK x SM_CYMINTRACK and SM_CXMAXTRACK x SM_CYMAXTRACK.
Reply<MINMAXINFO> sendGetMinMaxInfo(HWND window, DWORD fromProcess = GetCurrentProcessId());
MINMAXINFO defaultMinMaxInfo(HWND window);
Reply<WINDOWPOS> sendWindowPosChanged(HWND window, WINDOWPOS position,
                                      DWORD fromProcess = GetCurrentProcessId());
Reply<DRAWITEMSTRUCT> sendDrawItem(HWND window, DRAWITEMSTRUCT item,
                                   DWORD fromProcess = GetCurrentProcessId());
Reply<MEASUREITEMSTRUCT> sendMeasureItem(HWND window, MEASUREITEMSTRUCT item,
                                         DWORD fromProcess = GetCurrentProcessId());
// WM_DPICHANGED: wParam carries the DPI in both words, lParam the suggested rectangle.
Reply<RECT> sendDpiChanged(HWND window, UINT dpi, RECT suggested, DWORD fromProcess = GetCurrentProcessId());

// --- Activation --------------------------------------------------------------------

// The user brings a window to the front (clicking it when `click`): a window of this
// process is activated (WA_CLICKACTIVE or WA_ACTIVE); a foreign one, or null (the
// desktop itself), takes the foreground and this process's active window is deactivated.
void activateByUser(HWND window, bool click = false);
// The thread pairs whose input AttachThreadInput attached and did not detach, in order.
std::vector<std::pair<DWORD, DWORD>> attachedThreadInputs();

// --- Display -----------------------------------------------------------------------

struct Monitor {
    RECT rect;
    RECT work;
    UINT dpi = 96;
    bool primary = false;
};
// Replaces the monitors (an empty list restores the default one; when none or several
// are primary, the first primary or the first one is) and broadcasts WM_DISPLAYCHANGE
// (32 bits per pixel, the primary monitor's size in lParam). Monitor handles name
// positions in this list.
void setMonitors(std::vector<Monitor> monitors);
std::vector<Monitor> monitors();
// Changes what GetSystemMetrics answers for the index, until reset().
void setSystemMetric(int index, int value);
// Turns high contrast on or off and broadcasts WM_SETTINGCHANGE with SPI_SETHIGHCONTRAST
// when it changed.
void setHighContrast(bool on);
void setSystemDpi(UINT dpi);
// Gives a window its own DPI; a top-level window whose DPI changes gets WM_DPICHANGED
// with its rectangle scaled from its top-left corner as the suggestion.
void setWindowDpi(HWND window, UINT dpi);

// --- Message boxes -----------------------------------------------------------------

struct MessageBoxRecord {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
    int answer = 0;
};
// The answer of the next box shown (answers queue up, one per box).
void queueMessageBoxAnswer(int answer);
std::vector<MessageBoxRecord> messageBoxes();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedMessageBoxes();

// --- Hot keys, the cursor, the notification area -----------------------------------

struct HotKey {
    HWND window = nullptr;
    int id = 0;
    UINT modifiers = 0;
    UINT key = 0;
};
// The live registrations, in registration order.
std::vector<HotKey> hotKeys();

// The cursor set last (null before any).
HCURSOR currentCursor();

struct NotificationIcon {
    HWND window = nullptr;
    UINT id = 0;
    UINT callbackMessage = 0;
    HICON icon = nullptr;
    std::wstring tip;
};
// The icons the shell holds, in the order they were added.
std::vector<NotificationIcon> notificationIcons();
// The shell stops: every Shell_NotifyIconW call is refused until it restarts.
void stopShell();
// The shell (re)starts: it holds no icon, and posts the registered message
// "TaskbarCreated" to every top-level window of this process from kShellProcessId.
void restartShell();

// --- The journal -------------------------------------------------------------------

// One call that reached the desktop or the shell, e.g.
// ShowWindow(0x10010, SW_MINIMIZE) -> TRUE
// The journal keeps the last simjournal::kKeptEntries (10,000) calls.
struct JournalEntry {
    std::string function;
    std::string arguments;
    std::string result;  // empty for calls without one
    std::string text() const;
};
std::vector<JournalEntry> journal();
std::vector<std::string> journalTexts();
// How many calls the journal let go to keep the last ones, since the last clear.
std::size_t droppedJournalEntries();
void clearJournal();

// Forgets every window, timer, queued message, journal line, registration, icon and
// message box without sending anything, restores the default monitor, metrics, settings
// and shell, and returns to a manual clock at 0. Registered classes and window messages
// stay.
void reset();

}  // namespace win32::sim
