#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "win32/sim.h"
#include "win32/window.h"

namespace win32 {

// The simulated desktop: window table, registered classes and messages, the UI queue
// and the timers. The lock guards the tables; window procedures and posted steps are
// always called with it released, so that they may call back into the API.
class Desktop {
public:
    static Desktop& instance();

    WORD registerClass(const WNDCLASSEXW& windowClass);
    HWND createWindow(const CREATESTRUCTW& create, WNDPROC procedure);
    HWND addForeignWindow(const sim::ForeignWindow& window);
    std::optional<WNDPROC> classProcedure(LPCWSTR className) const;
    std::optional<WNDCLASSEXW> classInfo(LPCWSTR className) const;
    bool destroyWindow(HWND window);
    bool isWindow(HWND window) const;

    // One window's record. The state bits (WS_VISIBLE, WS_DISABLED, WS_MINIMIZE,
    // WS_MAXIMIZE) are kept in the flags, not in `style`.
    struct Record {
        std::wstring className;
        std::wstring text;
        DWORD style = 0;
        DWORD exStyle = 0;
        RECT rect;
        RECT normalRect;  // where a minimised or maximised window comes back to
        HWND parent = nullptr;
        WNDPROC procedure = nullptr;
        LONG_PTR userData = 0;
        bool visible = false;
        bool enabled = true;
        bool minimized = false;
        bool maximized = false;
        bool restoreToMaximized = false;  // minimised from the maximised state
        bool sizeSent = false;            // has had its first WM_SIZE
        bool foreign = false;             // another application's: no procedure here
        UINT dpi = 0;                     // its own DPI; 0: its monitor's
        DWORD threadId = 0;
        DWORD processId = 0;
        std::set<UINT> allowedMessages;
        bool destroying = false;
        std::uint64_t order = 0;
        std::uint64_t childOrder = 0;  // when it came under its parent

        bool isChild() const { return (style & WS_CHILD) != 0; }
        DWORD fullStyle() const;
    };
    // Reads or changes one window's record under the lock; false when it is no window.
    bool withRecord(HWND window, const std::function<void(Record&)>& action);
    std::optional<Record> record(HWND window) const;
    // The window itself when it is top-level, else the top-level window it lies in.
    HWND topLevelOf(HWND window) const;
    // Whether `window` is `ancestor` or lies in it (as a child or an owned window).
    bool isWithin(HWND window, HWND ancestor) const;
    // The parent before, or nothing when either is no window or the change would put
    // the window inside itself.
    std::optional<HWND> setParent(HWND window, HWND parent);
    // The child window (WS_CHILD) that came under the window first, or null.
    HWND firstChild(HWND window) const;
    // This process's live top-level windows, in creation order.
    std::vector<HWND> topLevelWindows() const;

    LRESULT send(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                 DWORD sender = GetCurrentProcessId());
    bool post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD sender = GetCurrentProcessId());
    void postStep(std::function<void()> step);
    void setPostListener(std::function<void()> listener);
    std::size_t pump();
    std::size_t pending() const;

    UINT registerMessage(const std::wstring& name);

    UINT_PTR setTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
    bool killTimer(HWND window, UINT_PTR id);
    void advance(std::uint64_t ms);
    std::size_t runDueTimers();
    std::optional<std::uint64_t> untilNextTimer() const;

    std::vector<sim::WindowSnapshot> snapshot() const;
    void reset();

private:
    struct Posted {
        HWND window = nullptr;
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        DWORD sender = 0;
        std::function<void()> step;
    };
    struct Timer {
        HWND window = nullptr;
        UINT_PTR id = 0;
        std::uint64_t period = 0;
        std::uint64_t due = 0;
        std::uint64_t sequence = 0;
        TIMERPROC procedure = nullptr;
    };

    Desktop() = default;
    HWND addRecord(Record record);
    std::vector<HWND> childrenOf(HWND window) const;
    HWND topLevelOfLocked(HWND window) const;
    void forget(HWND window);
    std::optional<Timer> takeDueTimer(std::uint64_t until);
    void fire(const Timer& timer);
    void tellPostListener();

    mutable std::mutex m_mutex;
    struct WindowClass {
        WNDCLASSEXW registration;
        std::wstring name;
    };
    std::map<std::wstring, WindowClass> m_classes;  // key in lower case
    std::map<HWND, Record> m_windows;
    std::map<std::wstring, UINT> m_registeredMessages;  // key in lower case
    std::deque<Posted> m_queue;
    std::mutex m_postListenerMutex;  // held while the listener runs
    std::function<void()> m_postListener;
    std::vector<Timer> m_timers;
    std::uintptr_t m_nextHandle = 0x10010;
    std::uint64_t m_nextOrder = 0;
    std::uint64_t m_nextTimerSequence = 0;
    UINT_PTR m_nextThreadTimerId = 0x7F00;
    UINT m_nextRegisteredMessage = 0xC000;
};

}  // namespace win32
