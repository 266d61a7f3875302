/*
 * Keeps the window table, the message queue and the timers of the simulated desktop and calls
 * window procedures from them. A window enters the table before its creation messages are sent and
 * leaves it after WM_NCDESTROY, so its procedure can use the handle throughout. Posted messages
 * and steps share one queue, which pump empties in order. Timers fire from advance, which moves
 * the clock by hand, or from runDueTimers, which takes the time as it stands. The mutex is not
 * recursive, so code that holds it must not call a method that locks.
 */
#include "desktop.h"

#include <algorithm>
#include <cwctype>

#include "clock.h"
#include "senderscope.h"
#include "win32/process.h"

namespace win32 {
namespace {

// Makes the map keys for class and message names, so that names differing only in case find the
// same entry.
std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
    return text;
}

// The rectangle asked for, with the system's choices where CW_USEDEFAULT stands.
RECT DefaultedRect(const CREATESTRUCTW& create) {
    const bool child = (static_cast<DWORD>(create.style) & WS_CHILD) != 0;
    int x = create.x;
    int y = create.y;
    int width = create.cx;
    int height = create.cy;
    // Only x and the width are tested. A default x also replaces y, so a top-level window with x =
    // CW_USEDEFAULT and y = 50 lands at CW_DEFAULT_TOP; the height follows the width in the same
    // way.
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : CW_DEFAULT_LEFT;
        y = child ? 0 : CW_DEFAULT_TOP;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : CW_DEFAULT_WIDTH;
        height = child ? 0 : CW_DEFAULT_HEIGHT;
    }
    return RECT{x, y, x + width, y + height};
}

}  // namespace

Desktop& Desktop::instance() {
    static Desktop desktop;
    return desktop;
}

// Gives 0 when the name or procedure is missing or the name is already registered in any case. The
// atom is 0xC000 plus the table size after the insertion, so the first class gets 0xC001.
WORD Desktop::registerClass(const WNDCLASSEXW& windowClass) {
    if (windowClass.lpszClassName == nullptr || windowClass.lpfnWndProc == nullptr) {
        return 0;
    }
    std::lock_guard lock(m_mutex);
    const auto [it, inserted] = m_classes.emplace(Lower(windowClass.lpszClassName),
                                                  WindowClass{windowClass, windowClass.lpszClassName});
    if (!inserted) {
        return 0;
    }
    // The stored registration must not keep the caller's pointers. The name points to the copy in
    // the same map node, which stays put when other classes are added.
    it->second.registration.lpszClassName = it->second.name.c_str();
    it->second.registration.lpszMenuName = nullptr;
    return static_cast<WORD>(0xC000 + m_classes.size());
}

std::optional<WNDCLASSEXW> Desktop::classInfo(LPCWSTR className) const {
    if (className == nullptr) {
        return std::nullopt;
    }
    std::lock_guard lock(m_mutex);
    const auto it = m_classes.find(Lower(className));
    if (it == m_classes.end()) {
        return std::nullopt;
    }
    // The returned copy still points to the name inside the table entry; reset leaves classes in
    // place, so the pointer outlasts the lock.
    return it->second.registration;
}

std::optional<WNDPROC> Desktop::classProcedure(LPCWSTR className) const {
    const std::optional<WNDCLASSEXW> found = classInfo(className);
    return found ? std::optional<WNDPROC>(found->lpfnWndProc) : std::nullopt;
}

// Masks the four state bits out of `style` and puts back those the flags call for. A WS_CHILD
// window that is visible and disabled gives WS_CHILD | WS_VISIBLE | WS_DISABLED.
DWORD Desktop::Record::fullStyle() const {
    const DWORD state = (visible ? WS_VISIBLE : 0) | (enabled ? 0 : WS_DISABLED) |
                        (minimized ? WS_MINIMIZE : 0) | (maximized ? WS_MAXIMIZE : 0);
    return (style & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE)) | state;
}

// Refuses a parent that is not in the table. Handles run 0x10010, 0x10014 and so on, and the
// counter is not rewound, so a new window does not take over the handle of a destroyed one.
HWND Desktop::addRecord(Record record) {
    std::lock_guard lock(m_mutex);
    if (record.parent != nullptr && m_windows.count(record.parent) == 0) {
        return nullptr;
    }
    const auto window = reinterpret_cast<HWND>(m_nextHandle);
    m_nextHandle += 4;
    record.order = m_nextOrder++;
    record.childOrder = record.order;
    m_windows.emplace(window, std::move(record));
    return window;
}

// The window is made hidden; the caller shows one created with WS_VISIBLE once it
// exists, as the original platform does after WM_CREATE.
HWND Desktop::createWindow(const CREATESTRUCTW& create, WNDPROC procedure) {
    Record record;
    record.className = create.lpszClass != nullptr ? create.lpszClass : L"";
    record.text = create.lpszName != nullptr ? create.lpszName : L"";
    record.style = static_cast<DWORD>(create.style) & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    record.exStyle = create.dwExStyle;
    record.rect = DefaultedRect(create);
    record.normalRect = record.rect;
    record.parent = create.hwndParent;
    record.procedure = procedure;
    record.enabled = (static_cast<DWORD>(create.style) & WS_DISABLED) == 0;
    record.threadId = GetCurrentThreadId();
    record.processId = GetCurrentProcessId();
    const HWND window = addRecord(std::move(record));
    if (window == nullptr) {
        return nullptr;
    }
    // Both creation messages point to this local copy, so a procedure must not keep the pointer
    // after it returns.
    CREATESTRUCTW params = create;
    const LPARAM createParam = reinterpret_cast<LPARAM>(&params);
    // A procedure refuses with 0 for WM_NCCREATE or -1 for WM_CREATE, and after the first refusal
    // WM_CREATE is not sent. The refused window still gets WM_DESTROY and WM_NCDESTROY.
    if (send(window, WM_NCCREATE, 0, createParam) == 0 || send(window, WM_CREATE, 0, createParam) == -1) {
        destroyWindow(window);
        return nullptr;
    }
    // The procedure may have destroyed its own window while handling the creation messages.
    return isWindow(window) ? window : nullptr;
}

// Sends no creation messages. The style stays 0, so the window counts as top-level, and the
// foreign flag makes send answer 0 for it.
HWND Desktop::addForeignWindow(const sim::ForeignWindow& window) {
    Record record;
    record.className = window.className;
    record.text = window.text;
    record.rect = window.rect;
    record.normalRect = window.rect;
    record.visible = window.visible;
    record.sizeSent = true;
    record.foreign = true;
    record.threadId = window.threadId;
    record.processId = window.processId;
    return addRecord(std::move(record));
}

std::optional<HWND> Desktop::setParent(HWND window, HWND parent) {
    std::lock_guard lock(m_mutex);
    const auto found = m_windows.find(window);
    if (found == m_windows.end() || (parent != nullptr && m_windows.count(parent) == 0)) {
        return std::nullopt;
    }
    // Walks up from the new parent. Meeting the window itself would close a loop, and the walks in
    // topLevelOf and isWithin would not end. If B is a child of A, setParent(A, B) visits B, then
    // A, and is refused.
    for (HWND above = parent; above != nullptr; above = m_windows.at(above).parent) {
        if (above == window) {
            return std::nullopt;
        }
    }
    const HWND previous = std::exchange(found->second.parent, parent);
    // Puts the window behind its new siblings for firstChild, while `order` keeps its rank by
    // creation.
    found->second.childOrder = m_nextOrder++;
    return previous;
}

HWND Desktop::firstChild(HWND window) const {
    std::lock_guard lock(m_mutex);
    HWND first = nullptr;
    std::uint64_t firstOrder = 0;
    for (const auto& [handle, record] : m_windows) {
        // The parent field also holds the owner of a window without WS_CHILD, so isChild is needed
        // to leave owned windows out.
        if (record.parent == window && record.isChild() &&
            (first == nullptr || record.childOrder < firstOrder)) {
            first = handle;
            firstOrder = record.childOrder;
        }
    }
    return first;
}

bool Desktop::isWindow(HWND window) const {
    std::lock_guard lock(m_mutex);
    return window != nullptr && m_windows.count(window) != 0;
}

// The action runs with the lock held, so it must not call back into methods that lock, such as
// send or isWindow.
bool Desktop::withRecord(HWND window, const std::function<void(Record&)>& action) {
    std::lock_guard lock(m_mutex);
    const auto it = m_windows.find(window);
    if (it == m_windows.end()) {
        return false;
    }
    action(it->second);
    return true;
}

// Hands out a copy that can be read without the lock; changes to it do not reach the table.
std::optional<Desktop::Record> Desktop::record(HWND window) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_windows.find(window);
    if (it == m_windows.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The caller holds m_mutex. A null parent is not a key in the table, so the walk ends there, and a
// WS_CHILD window without a parent gives null.
HWND Desktop::topLevelOfLocked(HWND window) const {
    for (auto it = m_windows.find(window); it != m_windows.end(); it = m_windows.find(it->second.parent)) {
        if (!it->second.isChild()) {
            return it->first;
        }
    }
    return nullptr;
}

HWND Desktop::topLevelOf(HWND window) const {
    std::lock_guard lock(m_mutex);
    return topLevelOfLocked(window);
}

bool Desktop::isWithin(HWND window, HWND ancestor) const {
    std::lock_guard lock(m_mutex);
    // Unlike topLevelOfLocked, this walk goes on past top-level windows to their owners.
    for (auto it = m_windows.find(window); it != m_windows.end(); it = m_windows.find(it->second.parent)) {
        if (it->first == ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<HWND> Desktop::topLevelWindows() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::pair<std::uint64_t, HWND>> ordered;
    for (const auto& [handle, record] : m_windows) {
        // A window being destroyed stays in the table until WM_NCDESTROY has been handled, so it
        // has to be left out by its flag.
        if (!record.isChild() && !record.foreign && !record.destroying) {
            ordered.emplace_back(record.order, handle);
        }
    }
    std::sort(ordered.begin(), ordered.end());
    std::vector<HWND> result;
    for (const auto& entry : ordered) {
        result.push_back(entry.second);
    }
    return result;
}

// The caller holds m_mutex. Owned windows are listed along with WS_CHILD ones, so destroyWindow
// takes both down with their parent.
std::vector<HWND> Desktop::childrenOf(HWND window) const {
    std::vector<std::pair<std::uint64_t, HWND>> children;
    for (const auto& [handle, record] : m_windows) {
        if (record.parent == window) {
            children.emplace_back(record.order, handle);
        }
    }
    std::sort(children.begin(), children.end());
    std::vector<HWND> result;
    for (const auto& child : children) {
        result.push_back(child.second);
    }
    return result;
}

// For a parent P with a child C the order is WM_DESTROY to P, WM_DESTROY and WM_NCDESTROY to C,
// then WM_NCDESTROY to P. Each window is removed only after its last message.
bool Desktop::destroyWindow(HWND window) {
    bool alreadyDestroying = false;
    if (!withRecord(window, [&](Record& record) {
            alreadyDestroying = record.destroying;
            record.destroying = true;
        })) {
        return false;
    }
    // A procedure may call for the destruction of its own window again from WM_DESTROY; the flag
    // ends that call here without a second round of messages.
    if (alreadyDestroying) {
        return true;
    }
    send(window, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    {
        std::lock_guard lock(m_mutex);
        // Listed only after WM_DESTROY, whose handler may add or destroy children, and copied
        // because each destruction below changes the table.
        children = childrenOf(window);
    }
    for (HWND child : children) {
        destroyWindow(child);
    }
    send(window, WM_NCDESTROY, 0, 0);
    forget(window);
    return true;
}

void Desktop::forget(HWND window) {
    std::lock_guard lock(m_mutex);
    m_windows.erase(window);
    // Timers left behind would keep coming due for a dead handle. Queued messages stay and still
    // count in pending until they are pumped.
    std::erase_if(m_timers, [window](const Timer& timer) { return timer.window == window; });
}

// Copies the procedure under the lock and calls it after release. An unknown or foreign window
// gives 0, which a caller cannot tell from a procedure that answered 0.
LRESULT Desktop::send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD sender) {
    WNDPROC procedure = nullptr;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_windows.find(window);
        if (it == m_windows.end() || it->second.foreign) {
            return 0;
        }
        procedure = it->second.procedure;
    }
    const SenderScope scope(sender);
    if (procedure == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return procedure(window, message, wParam, lParam);
}

bool Desktop::post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD sender) {
    {
        std::lock_guard lock(m_mutex);
        // A null window is accepted; pump later counts such a message but delivers it to no one.
        if (window != nullptr && m_windows.count(window) == 0) {
            return false;
        }
        m_queue.push_back(Posted{window, message, wParam, lParam, sender, {}});
    }
    tellPostListener();
    return true;
}

// The step shares the queue with the messages, so it runs after whatever was posted before it.
void Desktop::postStep(std::function<void()> step) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(Posted{nullptr, WM_NULL, 0, 0, 0, std::move(step)});
    }
    tellPostListener();
}

void Desktop::setPostListener(std::function<void()> listener) {
    std::lock_guard lock(m_postListenerMutex);
    m_postListener = std::move(listener);
}

void Desktop::tellPostListener() {
    // The listener runs with this mutex held, so it must not post or replace the listener itself.
    // m_mutex is free by then, so it may call pending.
    std::lock_guard lock(m_postListenerMutex);
    if (m_postListener) {
        m_postListener();
    }
}

// Takes one entry at a time and lets the lock go before running it, so whatever a handler posts is
// still handled in the same call. The count covers each entry taken, dropped messages included.
std::size_t Desktop::pump() {
    std::size_t count = 0;
    for (;;) {
        Posted posted;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty()) {
                return count;
            }
            posted = std::move(m_queue.front());
            m_queue.pop_front();
        }
        ++count;
        if (posted.step) {
            posted.step();
        } else if (posted.window != nullptr) {
            // A message for a window destroyed since it was posted is dropped.
            send(posted.window, posted.message, posted.wParam, posted.lParam, posted.sender);
        }
    }
}

std::size_t Desktop::pending() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size();
}

UINT Desktop::registerMessage(const std::wstring& name) {
    if (name.empty()) {
        return 0;
    }
    std::lock_guard lock(m_mutex);
    // emplace leaves an existing entry alone, so a known name gets its old number back and the
    // counter moves only for a new one: first 0xC000, then 0xC001.
    const auto [it, inserted] = m_registeredMessages.emplace(Lower(name), m_nextRegisteredMessage);
    if (inserted) {
        ++m_nextRegisteredMessage;
    }
    return it->second;
}

UINT_PTR Desktop::setTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
    // An elapse of 0 becomes USER_TIMER_MINIMUM. With a period of 0 the due time would not move
    // on, and the loops that take due timers would not end.
    const std::uint64_t period = std::max<std::uint64_t>(elapse, USER_TIMER_MINIMUM);
    const std::uint64_t due = Clock::instance().now() + period;
    std::lock_guard lock(m_mutex);
    if (window != nullptr && m_windows.count(window) == 0) {
        return 0;
    }
    // A timer without a window keeps the given id only if that id names a running one, which it
    // then replaces; otherwise it gets a fresh id, counted up from 0x7F00.
    if (window == nullptr) {
        const auto existing = std::find_if(m_timers.begin(), m_timers.end(), [id](const Timer& timer) {
            return timer.window == nullptr && timer.id == id;
        });
        if (id == 0 || existing == m_timers.end()) {
            id = m_nextThreadTimerId++;
        }
    }
    std::erase_if(m_timers, [&](const Timer& timer) { return timer.window == window && timer.id == id; });
    m_timers.push_back(Timer{window, id, period, due, m_nextTimerSequence++, procedure});
    // 0 means failure, so a window timer with id 0 is reported as 1. It is stored under 0, and
    // killTimer needs 0 to find it.
    return window == nullptr ? id : (id == 0 ? 1 : id);
}

bool Desktop::killTimer(HWND window, UINT_PTR id) {
    std::lock_guard lock(m_mutex);
    return std::erase_if(m_timers,
                         [&](const Timer& timer) { return timer.window == window && timer.id == id; }) != 0;
}

// Picks the earliest due timer, the lower sequence first on a tie, and moves it on by one period
// from its due time, so late calls cause no drift. With due 100, period 50 and until 220,
// successive calls give 100, 150 and 200, then nothing.
std::optional<Desktop::Timer> Desktop::takeDueTimer(std::uint64_t until) {
    std::lock_guard lock(m_mutex);
    auto earliest = m_timers.end();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->due > until) {
            continue;
        }
        if (earliest == m_timers.end() ||
            std::tie(it->due, it->sequence) < std::tie(earliest->due, earliest->sequence)) {
            earliest = it;
        }
    }
    if (earliest == m_timers.end()) {
        return std::nullopt;
    }
    Timer fired = *earliest;
    earliest->due += earliest->period;
    // The fresh sequence puts the timer behind others due at the same moment, so that they take
    // turns.
    earliest->sequence = m_nextTimerSequence++;
    return fired;
}

void Desktop::fire(const Timer& timer) {
    const auto tick = static_cast<DWORD>(Clock::instance().now());
    // A timer procedure comes before the window's own and works without a window. It bypasses
    // send, so the sender scope is set here.
    if (timer.procedure != nullptr) {
        const SenderScope scope(GetCurrentProcessId());
        timer.procedure(timer.window, WM_TIMER, timer.id, tick);
    } else if (timer.window != nullptr) {
        send(timer.window, WM_TIMER, timer.id, 0);
    }
    // What the timer's handler posted runs before the next timer fires.
    pump();
}

// Stops the clock at each due time, so a handler sees that time in now() and not the target. From
// 1000, advance(100) fires a 40 ms timer set at 1000 when the clock shows 1040 and 1080, then ends
// at 1100. The clock has to be manual, as now() ignores the set value in real mode.
void Desktop::advance(std::uint64_t ms) {
    Clock& clock = Clock::instance();
    const std::uint64_t target = clock.now() + ms;
    // Work already queued runs at the starting time and may still set timers that fall within the
    // span.
    pump();
    while (auto timer = takeDueTimer(target)) {
        // An overdue timer fires at the present time; its earlier due time must not turn the clock
        // back.
        clock.setManualNow(std::max(clock.now(), timer->due));
        fire(*timer);
    }
    clock.setManualNow(target);
}

std::size_t Desktop::runDueTimers() {
    std::size_t count = 0;
    // Read once, so timers that come due while handlers run wait for the next call. A timer
    // several periods late fires once for each of them.
    const std::uint64_t now = Clock::instance().now();
    while (auto timer = takeDueTimer(now)) {
        fire(*timer);
        ++count;
    }
    return count;
}

std::optional<std::uint64_t> Desktop::untilNextTimer() const {
    const std::uint64_t now = Clock::instance().now();
    std::lock_guard lock(m_mutex);
    std::optional<std::uint64_t> result;
    for (const Timer& timer : m_timers) {
        // The times are unsigned, so subtracting for an overdue timer would wrap to a huge wait;
        // it gives 0 instead. Without timers the result stays empty.
        const std::uint64_t wait = timer.due > now ? timer.due - now : 0;
        if (!result || wait < *result) {
            result = wait;
        }
    }
    return result;
}

std::vector<sim::WindowSnapshot> Desktop::snapshot() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::pair<std::uint64_t, sim::WindowSnapshot>> ordered;
    for (const auto& [handle, record] : m_windows) {
        sim::WindowSnapshot window;
        window.handle = handle;
        window.className = record.className;
        window.text = record.text;
        window.visible = record.visible;
        window.enabled = record.enabled;
        window.minimized = record.minimized;
        window.rect = record.rect;
        window.parent = record.parent;
        window.maximized = record.maximized;
        window.style = record.fullStyle();
        window.exStyle = record.exStyle;
        window.threadId = record.threadId;
        window.processId = record.processId;
        ordered.emplace_back(record.order, std::move(window));
    }
    // Compares the order alone, since comparing whole pairs would need an ordering for
    // WindowSnapshot.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<sim::WindowSnapshot> result;
    for (auto& entry : ordered) {
        result.push_back(std::move(entry.second));
    }
    return result;
}

// Drops the windows without sending them WM_DESTROY. Classes, message numbers, the post listener
// and the counters stay as they are.
void Desktop::reset() {
    std::lock_guard lock(m_mutex);
    m_windows.clear();
    m_queue.clear();
    m_timers.clear();
}

}  // namespace win32
