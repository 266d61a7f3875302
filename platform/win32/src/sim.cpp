/*
 * Lets calling code drive and inspect the simulated desktop: it delivers messages, moves time,
 * changes monitors and settings, and reads back what happened. The work is done by process-wide
 * singletons, so these functions share state with the Windows API functions that use the same
 * instances. Messages that carry a structure go through SendRecord, which hands back the handler's
 * edits along with the result. A change of monitors, contrast or shell is stored first and
 * announced to the top-level windows afterwards. The reset function puts the shared state back and
 * leaves a manual clock at 0.
 */
#include "win32/sim.h"

#include "clock.h"
#include "cursorstate.h"
#include "debugoutput.h"
#include "desktop.h"
#include "display.h"
#include "eventtable.h"
#include "gdiplusicons.h"
#include "hotkeytable.h"
#include "gditable.h"
#include "icontable.h"
#include "inputstate.h"
#include "journal.h"
#include "menutable.h"
#include "messageboxscript.h"
#include "moduletable.h"
#include "notificationarea.h"
#include "popupmenusession.h"
#include "registrytree.h"
#include "shellrecords.h"
#include "win32/dpi.h"
#include "win32/metrics.h"
#include "win32/monitor.h"
#include "win32/uiqueue.h"
#include "win32/versionsim.h"
#include "windowicons.h"
#include "windowmanager.h"

namespace win32 {

void uiqueue::post(std::function<void()> step) { Desktop::instance().postStep(std::move(step)); }

namespace sim {
namespace {

// The colour depth that WM_DISPLAYCHANGE carries in wParam; it stays 32 whichever monitors are
// set.
constexpr WPARAM kBitsPerPixel = 32;

// Sends a message whose lParam points to a structure. The record is taken by value, so the
// caller's original stays as it was, and the copy inside reply is what the window procedure sees
// and may edit.
template <class Record>
Reply<Record> SendRecord(HWND window, UINT message, WPARAM wParam, Record record, DWORD fromProcess) {
    Reply<Record> reply{0, record};
    // The address belongs to a local, so a handler may use it during this call but must not keep
    // it.
    reply.result = Desktop::instance().send(window, message, wParam, reinterpret_cast<LPARAM>(&reply.record),
                                            fromProcess);
    return reply;
}

}  // namespace

std::size_t pump() { return Desktop::instance().pump(); }
std::size_t pendingMessages() { return Desktop::instance().pending(); }
void onPosted(std::function<void()> listener) { Desktop::instance().setPostListener(std::move(listener)); }
void useManualClock(std::uint64_t startMs) { Clock::instance().useManual(startMs); }
void useRealClock() { Clock::instance().useReal(); }
bool isManualClock() { return Clock::instance().isManual(); }
std::uint64_t now() { return Clock::instance().now(); }
void advance(std::uint64_t ms) { Desktop::instance().advance(ms); }
std::size_t runDueTimers() { return Desktop::instance().runDueTimers(); }
std::optional<std::uint64_t> untilNextTimer() { return Desktop::instance().untilNextTimer(); }

std::vector<WindowSnapshot> windows() {
    std::vector<WindowSnapshot> windows = Desktop::instance().snapshot();
    for (WindowSnapshot& window : windows) {
        // The dpi in the snapshot is overwritten with the answer of GetDpiForWindow, so that both
        // report the same value.
        window.dpi = GetDpiForWindow(window.handle);
    }
    return windows;
}

HWND addForeignWindow(const ForeignWindow& window) { return Desktop::instance().addForeignWindow(window); }

HICON windowIcon(HWND window, WPARAM which) { return WindowIcons::instance().get(window, which); }

LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD fromProcess) {
    return Desktop::instance().send(window, message, wParam, lParam, fromProcess);
}

// A null window is refused before the desktop is asked, and gives false.
bool postMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD fromProcess) {
    return window != nullptr && Desktop::instance().post(window, message, wParam, lParam, fromProcess);
}

// Sends to one top-level window after another and drops the answers, in contrast to restartShell,
// which posts.
void broadcastMessage(UINT message, WPARAM wParam, LPARAM lParam, DWORD fromProcess) {
    for (HWND window : Desktop::instance().topLevelWindows()) {
        Desktop::instance().send(window, message, wParam, lParam, fromProcess);
    }
}

Reply<RECT> sendSizing(HWND window, WPARAM edge, RECT dragged, DWORD fromProcess) {
    return SendRecord(window, WM_SIZING, edge, dragged, fromProcess);
}

// Builds the values a window is offered before its WM_GETMINMAXINFO handler edits them. The
// tracking limits are filled in first, so they are present even when the window has no maximized
// rectangle or its monitor cannot be read; those cases return before the maximized size and
// position are set.
MINMAXINFO defaultMinMaxInfo(HWND window) {
    MINMAXINFO info;
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    const std::optional<RECT> maximized = WindowManager::instance().maximizedRect(window);
    MONITORINFO monitor;
    if (!maximized ||
        GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor) == FALSE) {
        return info;
    }
    info.ptMaxSize = POINT{maximized->right - maximized->left, maximized->bottom - maximized->top};
    // The position is relative to the monitor, not to the whole desktop. With a monitor that
    // starts at x 1920 and a maximized rectangle from 1912 to 3848, the width is 1936 and the
    // position is -8.
    info.ptMaxPosition =
        POINT{maximized->left - monitor.rcMonitor.left, maximized->top - monitor.rcMonitor.top};
    return info;
}

Reply<MINMAXINFO> sendGetMinMaxInfo(HWND window, DWORD fromProcess) {
    return SendRecord(window, WM_GETMINMAXINFO, 0, defaultMinMaxInfo(window), fromProcess);
}

Reply<WINDOWPOS> sendWindowPosChanged(HWND window, WINDOWPOS position, DWORD fromProcess) {
    return SendRecord(window, WM_WINDOWPOSCHANGED, 0, position, fromProcess);
}

Reply<DRAWITEMSTRUCT> sendDrawItem(HWND window, DRAWITEMSTRUCT item, DWORD fromProcess) {
    // A menu has no control identifier, so wParam is 0 for ODT_MENU; otherwise it repeats the
    // CtlID of the structure.
    return SendRecord(window, WM_DRAWITEM, item.CtlType == ODT_MENU ? 0 : item.CtlID, item, fromProcess);
}

Reply<MEASUREITEMSTRUCT> sendMeasureItem(HWND window, MEASUREITEMSTRUCT item, DWORD fromProcess) {
    return SendRecord(window, WM_MEASUREITEM, item.CtlType == ODT_MENU ? 0 : item.CtlID, item, fromProcess);
}

Reply<RECT> sendDpiChanged(HWND window, UINT dpi, RECT suggested, DWORD fromProcess) {
    // WM_DPICHANGED carries the two axes in the low and high words, which are equal here: 144
    // becomes 0x00900090. A value above 65535 would lose its upper bits.
    const auto word = static_cast<WORD>(dpi);
    return SendRecord(window, WM_DPICHANGED, MAKEWPARAM(word, word), suggested, fromProcess);
}

void activateByUser(HWND window, bool click) { WindowManager::instance().activateByUser(window, click); }

std::vector<std::pair<DWORD, DWORD>> attachedThreadInputs() {
    return WindowManager::instance().attachedThreadInputs();
}

void setMonitors(std::vector<Monitor> monitors) {
    Display::instance().setMonitors(std::move(monitors));
    // Read after the new monitors are stored, so that the message describes the new screen. The
    // width goes in the low word: 1920 by 1080 gives 0x04380780.
    const LPARAM size = MAKELPARAM(static_cast<WORD>(GetSystemMetrics(SM_CXSCREEN)),
                                   static_cast<WORD>(GetSystemMetrics(SM_CYSCREEN)));
    broadcastMessage(WM_DISPLAYCHANGE, kBitsPerPixel, size);
}

std::vector<Monitor> monitors() { return Display::instance().monitors(); }

void setSystemMetric(int index, int value) { Display::instance().setMetric(index, value); }

void setHighContrast(bool on) {
    // The broadcast hangs on the answer of setHighContrast; when that is false, no window is told.
    if (Display::instance().setHighContrast(on)) {
        broadcastMessage(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    }
}

void setSystemDpi(UINT dpi) { Display::instance().setSystemDpi(dpi); }

void setWindowDpi(HWND window, UINT dpi) { WindowManager::instance().setDpi(window, dpi); }

void queueMessageBoxAnswer(int answer) { MessageBoxScript::instance().queueAnswer(answer); }

std::vector<MessageBoxRecord> messageBoxes() { return MessageBoxScript::instance().shown(); }

std::size_t droppedMessageBoxes() { return MessageBoxScript::instance().droppedShown(); }

std::vector<HotKey> hotKeys() { return HotKeyTable::instance().live(); }

HCURSOR currentCursor() { return CursorState::instance().current(); }

std::vector<NotificationIcon> notificationIcons() { return NotificationArea::instance().icons(); }

void stopShell() { NotificationArea::instance().stop(); }

void restartShell() {
    NotificationArea::instance().restart();
    // Windows announces a new taskbar with this registered message, and programs answer it by
    // adding their notification icons again. The area is therefore restarted before the message
    // goes out.
    const UINT taskbarCreated = Desktop::instance().registerMessage(L"TaskbarCreated");
    for (HWND window : Desktop::instance().topLevelWindows()) {
        Desktop::instance().post(window, taskbarCreated, 0, 0, kShellProcessId);
    }
}

std::string JournalEntry::text() const {
    // An empty result drops the arrow as well: "Beep" with "1" and "TRUE" gives "Beep(1) -> TRUE",
    // and without a result "Beep(1)".
    return function + "(" + arguments + ")" + (result.empty() ? "" : " -> " + result);
}

std::vector<JournalEntry> journal() { return Journal::instance().entries(); }

std::vector<std::string> journalTexts() {
    std::vector<std::string> texts;
    for (const JournalEntry& entry : Journal::instance().entries()) {
        texts.push_back(entry.text());
    }
    return texts;
}

std::size_t droppedJournalEntries() { return Journal::instance().dropped(); }

void clearJournal() { Journal::instance().clear(); }

namespace {

// The menus, the input, the kernel objects, the modules loaded by simulation controls,
// the debugger output, the icons and the shell's records.
void ResetMenusInputAndObjects() {
    PopupMenuSession::instance().reset();
    MenuTable::instance().reset();
    InputState::instance().reset();
    EventTable::instance().reset();
    ModuleTable::instance().reset();
    DebugOutput::instance().clear();
    IconTable::instance().reset();
    GdiTable::instance().reset();
    ShellRecords::instance().reset();
    // Without a version the executable has no version block, and GetFileVersionInfoSizeW answers 0
    // for it.
    setExecutableProductVersion(std::nullopt);
}

}  // namespace

// A new singleton with state of its own must be added here or in ResetMenusInputAndObjects, or its
// state carries over into the next run.
void reset() {
    Desktop::instance().reset();
    WindowManager::instance().reset();
    Display::instance().reset();
    HotKeyTable::instance().reset();
    NotificationArea::instance().reset();
    RegistryTree::instance().reset();
    WindowIcons::instance().reset();
    MessageBoxScript::instance().reset();
    ResetMenusInputAndObjects();
    GdiplusIcons::instance().reset();
    CursorState::instance().set(nullptr);
    // Cleared after the stores above, so that an entry made while they reset does not remain.
    Journal::instance().clear();
    // A caller who wants real time has to call useRealClock after this.
    Clock::instance().useManual(0);
}

}  // namespace sim
}  // namespace win32
