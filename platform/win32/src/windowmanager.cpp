/*
 * Turns requests to show, place, activate or focus a window into changes of the Desktop's records
 * and into the messages that tell the windows. Showing and placing both work out a Place and hand
 * it to move, which writes the record before it sends. Activation runs through activate,
 * deactivate and giveForegroundTo, and these pass the focus on through moveFocus. The foreground,
 * active and focus handles share m_mutex, which is released before a message goes out, because a
 * window procedure may call back in here. After a send the code therefore looks records and
 * handles up again where it still depends on them.
 */
#include "windowmanager.h"

#include <algorithm>

#include "display.h"
#include "win32/metrics.h"
#include "win32/monitor.h"

namespace win32 {
namespace {

ShowState StateOf(const Desktop::Record& record) {
    return ShowState{record.visible, record.minimized, record.maximized, record.restoreToMaximized};
}

// restoreToMaximized is left out, so a plan that differs in that flag alone makes show skip the
// move.
bool SameState(const ShowState& a, const ShowState& b) {
    return a.visible == b.visible && a.minimized == b.minimized && a.maximized == b.maximized;
}

// The WINDOWPOS flags of a change that ShowWindow makes.
UINT ShowFlags(const ShowState& now, const ShowState& next, bool activates) {
    UINT flags = 0;
    if (next.visible != now.visible) {
        flags |= next.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    }
    // The place changes only along with the minimised or maximised state. Showing a hidden normal
    // window without activating it gives SWP_SHOWWINDOW, SWP_NOSIZE, SWP_NOMOVE, SWP_NOZORDER and
    // SWP_NOACTIVATE.
    const bool sameSize = next.minimized == now.minimized && next.maximized == now.maximized;
    flags |= sameSize ? SWP_NOSIZE | SWP_NOMOVE : SWP_FRAMECHANGED;
    if (!activates) {
        flags |= SWP_NOZORDER | SWP_NOACTIVATE;
    }
    return flags;
}

WPARAM SizeType(const ShowState& state) {
    // Minimised is tested first, so it wins when the state is marked maximised as well.
    if (state.minimized) {
        return SIZE_MINIMIZED;
    }
    return state.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

// The casts keep the low 16 bits, so a negative coordinate survives as a signed word: -8 is packed
// as 0xFFF8, and the receiver must read it back as signed.
LPARAM PackPoint(LONG x, LONG y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// A window without a record counts as not minimised.
bool IsMinimized(HWND window) {
    const auto record = Desktop::instance().record(window);
    return record && record->minimized;
}

// The high word of WM_ACTIVATE's wParam tells whether the window is minimised. It is looked up
// when the message is built, so it reflects what earlier handlers did.
WPARAM ActivateParameter(WORD code, HWND window) { return MAKEWPARAM(code, IsMinimized(window) ? 1 : 0); }

}  // namespace

FrameMetrics CurrentFrameMetrics() {
    const Display& display = Display::instance();
    return FrameMetrics{display.metric(SM_CXFRAME),      display.metric(SM_CYFRAME),
                        display.metric(SM_CXFIXEDFRAME), display.metric(SM_CYFIXEDFRAME),
                        display.metric(SM_CXBORDER),     display.metric(SM_CYBORDER),
                        display.metric(SM_CYCAPTION)};
}

bool IsActivatable(const Desktop::Record& record) { return !record.isChild() && !record.foreign; }

WindowManager& WindowManager::instance() {
    static WindowManager manager;
    return manager;
}

// --- Showing and placing -------------------------------------------------------------

std::optional<bool> WindowManager::show(HWND window, int command) {
    auto record = Desktop::instance().record(window);
    if (!record) {
        return std::nullopt;
    }
    // The plan comes from the state before any message and is not made again, whatever the
    // WM_SHOWWINDOW handler does.
    const std::optional<ShowPlan> plan = PlanShowWindow(StateOf(*record), command);
    if (!plan) {
        return std::nullopt;
    }
    const bool wasVisible = record->visible;
    // WM_SHOWWINDOW goes out only when the visibility changes, and while the record still holds
    // the old state.
    if (plan->next.visible != wasVisible) {
        Desktop::instance().send(window, WM_SHOWWINDOW, plan->next.visible ? TRUE : FALSE, 0);
        // The handler may have changed or destroyed the window, so the earlier record can no
        // longer be relied on.
        record = Desktop::instance().record(window);
        if (!record) {
            // The window existed when the call began, so its former visibility is still the
            // answer.
            return wasVisible;
        }
    }
    const ShowState now = StateOf(*record);
    const bool activates = plan->activation == ShowActivation::Activate && IsActivatable(*record);
    // The state is compared with the fresh record: if the handler already brought the window into
    // the planned state, nothing is moved, but the activation below still follows.
    if (!SameState(now, plan->next)) {
        move(window, *record, placeFor(*record, plan->next), nullptr, ShowFlags(now, plan->next, activates));
    }
    if (activates) {
        // Restoring a minimised window activates it, also when it was the active one.
        activate(window, WA_ACTIVE, false, now.minimized && !plan->next.minimized);
    } else if (plan->activation == ShowActivation::Deactivate && active() == window) {
        deactivate(window);
    }
    return wasVisible;
}

// The window hears of the change first (WM_WINDOWPOSCHANGING, unless SWP_NOSENDCHANGING)
// and may correct its place, size and flags in the record; the corrected change is made.
bool WindowManager::setPosition(HWND window, HWND insertAfter, int x, int y, int width, int height,
                                UINT flags) {
    if (!Desktop::instance().isWindow(window)) {
        return false;
    }
    if ((flags & SWP_NOSENDCHANGING) == 0) {
        // The handler edits this structure in place through the pointer in lParam, so it has to
        // live until send returns and the values are then copied back.
        WINDOWPOS changing{window, insertAfter, x, y, width, height, flags};
        Desktop::instance().send(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&changing));
        x = changing.x;
        y = changing.y;
        width = changing.cx;
        height = changing.cy;
        flags = changing.flags;
    }
    // Read after WM_WINDOWPOSCHANGING, whose handler may have moved, minimised or destroyed the
    // window.
    const auto record = Desktop::instance().record(window);
    if (!record) {
        return false;
    }
    // For a minimised window the request applies to the place it will be restored to; its current
    // rectangle stays where it is.
    RECT target = record->minimized ? record->normalRect : record->rect;
    if ((flags & SWP_NOMOVE) == 0) {
        // A move keeps the size: (10,10,110,60) moved to (50,20) becomes (50,20,150,70). This has
        // to come before the resize, which measures from the new left and top.
        target = RECT{x, y, x + (target.right - target.left), y + (target.bottom - target.top)};
    }
    if ((flags & SWP_NOSIZE) == 0) {
        // A negative width or height becomes zero, so the rectangle never turns inside out.
        target.right = target.left + std::max(width, 0);
        target.bottom = target.top + std::max(height, 0);
    }
    // The target goes back into the rectangle it was taken from, and the other one passes through
    // unchanged.
    Place place{StateOf(*record), record->minimized ? record->rect : target,
                record->minimized ? target : record->normalRect};
    if ((flags & SWP_SHOWWINDOW) != 0) {
        place.state.visible = true;
    }
    // Tested after SWP_SHOWWINDOW, so hiding wins when both flags are set.
    if ((flags & SWP_HIDEWINDOW) != 0) {
        place.state.visible = false;
    }
    move(window, *record, place, insertAfter, flags);
    // Hiding the active window takes its activation away and picks no successor. Otherwise a
    // visible window of this process that is not a child is activated unless SWP_NOACTIVATE is
    // set, even when the call only moved it.
    if ((flags & SWP_HIDEWINDOW) != 0 && active() == window) {
        deactivate(window);
    } else if ((flags & SWP_NOACTIVATE) == 0 && place.state.visible && IsActivatable(*record)) {
        activate(window, WA_ACTIVE, false);
    }
    return true;
}

// Works out both rectangles for the next state. The normal one is taken from the current place
// only while the window is neither minimised nor maximised, since otherwise the restore place
// would be overwritten. A window at (100,100,500,400) that is maximised keeps that as normalRect,
// and restoring copies it back into rect.
WindowManager::Place WindowManager::placeFor(const Desktop::Record& record, const ShowState& next) const {
    const bool wasNormal = !record.minimized && !record.maximized;
    Place place{next, record.rect, wasNormal ? record.rect : record.normalRect};
    // Minimised comes before maximised, so a state with both flags gets the minimised place.
    if (next.minimized) {
        const Display& display = Display::instance();
        place.rect = MinimizedRect(SIZE{display.metric(SM_CXMINIMIZED), display.metric(SM_CYMINIMIZED)});
    } else if (next.maximized) {
        // Without a parent or monitor to fill, the maximised window stays at its normal place.
        place.rect = maximizedRect(record, place.normalRect).value_or(place.normalRect);
    } else {
        place.rect = place.normalRect;
    }
    return place;
}

std::optional<RECT> WindowManager::maximizedRect(HWND window) const {
    const auto record = Desktop::instance().record(window);
    if (!record) {
        return std::nullopt;
    }
    // A minimised or maximised window is judged by its restore place, because its current
    // rectangle does not tell where it belongs.
    const bool normal = !record->minimized && !record->maximized;
    return maximizedRect(*record, normal ? record->rect : record->normalRect);
}

// A top-level window fills the work area of the monitor it lies on, a child its
// parent's client area.
std::optional<RECT> WindowManager::maximizedRect(const Desktop::Record& record,
                                                 const RECT& normalRect) const {
    RECT area;
    if (record.isChild()) {
        // This rectangle starts at (0,0), which suits a child, whose own rectangle is measured
        // from the parent's client area.
        const std::optional<RECT> parentClient = clientRect(record.parent);
        if (!parentClient) {
            return std::nullopt;
        }
        area = *parentClient;
    } else {
        // The normal rectangle picks the monitor, so a minimised window is maximised on the
        // monitor it came from, not on the one nearest to its off-screen place.
        const auto monitor =
            Display::instance().monitor(Display::instance().monitorFor(normalRect, MONITOR_DEFAULTTONEAREST));
        if (!monitor) {
            return std::nullopt;
        }
        area = monitor->work;
    }
    return MaximizedRect(area, record.style, CurrentFrameMetrics());
}

// Records the new place and state, then sends WM_WINDOWPOSCHANGED, WM_MOVE and WM_SIZE
// as the change calls for. Each message may change or destroy the window; what follows
// still goes out as the original platform sends it, and reaches nothing once the window
// is gone.
void WindowManager::move(HWND window, const Desktop::Record& before, const Place& after, HWND insertAfter,
                         UINT flags) {
    // Stays false when the window is already gone, since the callback that sets it then has no
    // record to work on.
    bool firstShow = false;
    // The whole place and state are written before the first message, so a handler that asks for
    // them gets the new values. `before` must be a copy taken earlier, or the comparisons below
    // would find no change.
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        record.visible = after.state.visible;
        record.minimized = after.state.minimized;
        record.maximized = after.state.maximized;
        record.restoreToMaximized = after.state.restoreToMaximized;
        record.rect = after.rect;
        record.normalRect = after.normalRect;
        // True for a visible window that has had no WM_SIZE yet; it then gets WM_MOVE and WM_SIZE
        // even if its place did not change.
        firstShow = record.visible && !record.sizeSent;
    });
    Desktop& desktop = Desktop::instance();
    // The full new place is filled in even when the flags say that it did not move or resize.
    WINDOWPOS position{window,
                       insertAfter,
                       after.rect.left,
                       after.rect.top,
                       after.rect.right - after.rect.left,
                       after.rect.bottom - after.rect.top,
                       flags};
    desktop.send(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));

    // One set of insets serves both rectangles, so a difference below comes from the place and not
    // from the frame.
    const Insets insets = FrameInsets(before.style, CurrentFrameMetrics());
    const POINT oldOrigin = ClientOrigin(before.rect, insets);
    const POINT newOrigin = ClientOrigin(after.rect, insets);
    const SIZE oldSize = ClientSize(before.rect, insets, before.minimized);
    const SIZE newSize = ClientSize(after.rect, insets, after.state.minimized);
    // The client areas are compared. With 4-pixel insets, moving (10,10,210,110) to
    // (30,10,230,110) shifts the origin from (14,14) to (34,14) and leaves the size at 192 by 92,
    // so WM_MOVE goes out without WM_SIZE.
    const bool moved = oldOrigin.x != newOrigin.x || oldOrigin.y != newOrigin.y;
    const bool resized = oldSize.cx != newSize.cx || oldSize.cy != newSize.cy;
    // A change of state calls for WM_SIZE even at an equal client size, because its wParam carries
    // the state.
    const bool stateChanged =
        before.minimized != after.state.minimized || before.maximized != after.state.maximized;
    if (moved || firstShow) {
        desktop.send(window, WM_MOVE, 0, PackPoint(newOrigin.x, newOrigin.y));
    }
    if (resized || stateChanged || firstShow) {
        // Marked before the send, so that a handler of WM_SIZE that shows or places the window
        // again does not count as a first show.
        desktop.withRecord(window, [](Desktop::Record& record) { record.sizeSent = true; });
        desktop.send(window, WM_SIZE, SizeType(after.state), PackPoint(newSize.cx, newSize.cy));
    }
}

std::optional<RECT> WindowManager::clientRect(HWND window) const {
    const auto record = Desktop::instance().record(window);
    if (!record) {
        return std::nullopt;
    }
    const SIZE size =
        ClientSize(record->rect, FrameInsets(record->style, CurrentFrameMetrics()), record->minimized);
    return RECT{0, 0, size.cx, size.cy};
}

// Climbs the parent chain and adds up the origins: a child's client corner at (10,20) in a parent
// whose client area starts at (108,130) lies at (118,150). If an ancestor has no record, there is
// no answer.
std::optional<POINT> WindowManager::clientOrigin(HWND window) const {
    const auto record = Desktop::instance().record(window);
    if (!record) {
        return std::nullopt;
    }
    POINT origin = ClientOrigin(record->rect, FrameInsets(record->style, CurrentFrameMetrics()));
    if (record->isChild()) {
        const std::optional<POINT> parent = clientOrigin(record->parent);
        if (!parent) {
            return std::nullopt;
        }
        origin.x += parent->x;
        origin.y += parent->y;
    }
    return origin;
}

// --- Monitors and DPI ----------------------------------------------------------------

// No window (null, or one that does not exist) lies on no monitor: the primary one
// stands for the nearest.
HMONITOR WindowManager::monitorOf(HWND window, DWORD flags) const {
    // A child is judged by its top-level window, whose rectangle is in screen coordinates.
    const auto record = Desktop::instance().record(Desktop::instance().topLevelOf(window));
    if (!record) {
        return flags == MONITOR_DEFAULTTONULL ? nullptr : Display::instance().primary();
    }
    // The off-screen place of a minimised window says nothing about its monitor, so the restore
    // place is used.
    return Display::instance().monitorFor(record->minimized ? record->normalRect : record->rect, flags);
}

// Takes the first DPI that is set: the window's own, its top-level window's, its monitor's, then
// the system's. Zero in a record means not set, and a zero result means that the window does not
// exist.
UINT WindowManager::dpiOf(HWND window) const {
    const Desktop& desktop = Desktop::instance();
    const auto own = desktop.record(window);
    if (!own) {
        return 0;
    }
    if (own->dpi != 0) {
        return own->dpi;
    }
    const auto top = desktop.record(desktop.topLevelOf(window));
    if (top && top->dpi != 0) {
        return top->dpi;
    }
    const auto monitor = Display::instance().monitor(monitorOf(window, MONITOR_DEFAULTTONEAREST));
    return monitor ? monitor->dpi : Display::instance().systemDpi();
}

void WindowManager::setDpi(HWND window, UINT dpi) {
    // Has to be read before the record is written; afterwards it would equal the new value and no
    // message would go out.
    const UINT old = dpiOf(window);
    std::optional<RECT> rect;
    bool topLevel = false;
    Desktop::instance().withRecord(window, [&](Desktop::Record& record) {
        record.dpi = dpi;
        rect = record.rect;
        topLevel = !record.isChild();
    });
    // The new DPI is recorded in any case; children and unchanged values just get no message. An
    // empty rect means that there was no such window.
    if (!rect || !topLevel || old == dpi) {
        return;
    }
    // This is a suggestion, and the record keeps its old rectangle until the window moves itself.
    // From 96 to 144 DPI, (100,100,500,400) becomes (100,100,700,550). The structure lives on this
    // stack, so the handler may use it only during the send.
    RECT suggested = ScaledRect(*rect, old, dpi);
    Desktop::instance().send(window, WM_DPICHANGED,
                             MAKEWPARAM(static_cast<WORD>(dpi), static_cast<WORD>(dpi)),
                             reinterpret_cast<LPARAM>(&suggested));
}

// --- Activation and focus ------------------------------------------------------------

HWND WindowManager::alive(HWND window) const {
    // A stored handle can outlive its window; such a handle is given out as null.
    return Desktop::instance().isWindow(window) ? window : nullptr;
}

HWND WindowManager::foreground() const {
    // The handle is copied and the lock released before alive asks the Desktop, so m_mutex is not
    // held during that call. The next two getters do the same.
    std::unique_lock lock(m_mutex);
    const HWND window = m_foreground;
    lock.unlock();
    return alive(window);
}

HWND WindowManager::active() const {
    std::unique_lock lock(m_mutex);
    const HWND window = m_active;
    lock.unlock();
    return alive(window);
}

HWND WindowManager::focus() const {
    std::unique_lock lock(m_mutex);
    const HWND window = m_focus;
    lock.unlock();
    return alive(window);
}

bool WindowManager::setForeground(HWND window) {
    const auto record = Desktop::instance().record(window);
    if (!record) {
        return false;
    }
    // Another application's window has no activation to receive here, so only the foreground is
    // handed over. A window of this process is activated through its top-level window, even when a
    // child was named.
    if (record->foreign) {
        giveForegroundTo(window);
    } else {
        activate(Desktop::instance().topLevelOf(window), WA_ACTIVE, true);
    }
    return true;
}

std::optional<HWND> WindowManager::setActive(HWND window) {
    const auto record = Desktop::instance().record(window);
    if (!record || !IsActivatable(*record)) {
        return std::nullopt;
    }
    // Read before the change. It may be null when no window was active, which differs from the
    // empty result for a refusal.
    const HWND previous = active();
    activate(window, WA_ACTIVE, false);
    return previous;
}

bool WindowManager::bringToTop(HWND window) {
    const auto record = Desktop::instance().record(window);
    if (!record) {
        return false;
    }
    // The result says only that the window exists; a child or another application's window gives
    // true without being activated.
    if (IsActivatable(*record)) {
        activate(window, WA_ACTIVE, false);
    }
    return true;
}

std::optional<HWND> WindowManager::setFocus(HWND window) {
    const HWND previous = focus();
    // Null takes the focus away and leaves the activation as it is.
    if (window == nullptr) {
        moveFocus(nullptr);
        return previous;
    }
    const auto record = Desktop::instance().record(window);
    if (!record || record->foreign || record->processId != GetCurrentProcessId()) {
        return std::nullopt;
    }
    const HWND top = Desktop::instance().topLevelOf(window);
    // Activation comes first, so WM_ACTIVATE precedes the focus messages for the requested window.
    // It may put the focus on the top-level window, and moveFocus then passes it on.
    if (top != nullptr && active() != top) {
        activate(top, WA_ACTIVE, false);
    }
    moveFocus(window);
    return previous;
}

void WindowManager::activateByUser(HWND window, bool click) {
    if (window == nullptr) {
        giveForegroundTo(nullptr);
        return;
    }
    const HWND top = Desktop::instance().topLevelOf(window);
    const auto record = Desktop::instance().record(top);
    if (!record) {
        return;
    }
    if (record->foreign) {
        giveForegroundTo(top);
    } else {
        activate(top, click ? WA_CLICKACTIVE : WA_ACTIVE, true);
    }
}

// The window of another application (or none) takes the foreground: this process's
// active window loses the activation and the focus.
void WindowManager::giveForegroundTo(HWND other) {
    HWND previous = nullptr;
    {
        // Both handles change under one lock. The focus is left for moveFocus, which has its own
        // messages to send.
        std::lock_guard lock(m_mutex);
        m_foreground = other;
        previous = std::exchange(m_active, nullptr);
    }
    previous = alive(previous);
    // Without a living active window there is nobody to tell.
    if (previous == nullptr) {
        return;
    }
    // The lParam is 0 because no window of this process takes over.
    Desktop::instance().send(previous, WM_ACTIVATE, ActivateParameter(WA_INACTIVE, previous), 0);
    if (Desktop::instance().isWithin(focus(), previous)) {
        moveFocus(nullptr);
    }
}

// The window takes the activation; it becomes the foreground window too when asked or
// when the foreground is not another application's.
void WindowManager::activate(HWND window, WORD code, bool intoForeground, bool anew) {
    if (window == nullptr) {
        return;
    }
    // Asked before the lock below, since foreground() takes the same non-recursive mutex and would
    // deadlock inside it.
    const HWND currentForeground = foreground();
    const auto foregroundRecord = Desktop::instance().record(currentForeground);
    // While another application is in front, a plain activation changes m_active and leaves
    // m_foreground alone.
    const bool takeForeground = intoForeground || !foregroundRecord || !foregroundRecord->foreign;
    HWND previous = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Stored before the messages, so that a handler asking for the active window gets the new
        // one.
        previous = std::exchange(m_active, window);
        if (takeForeground) {
            m_foreground = window;
        }
    }
    previous = alive(previous);
    // An already active window gets no messages, though it may just have become the foreground
    // window above.
    if (previous == window && !anew) {
        return;
    }
    if (previous == window) {
        previous = nullptr;  // activated anew: no other window lost the activation
    }
    Desktop& desktop = Desktop::instance();
    if (previous != nullptr) {
        // The loser hears before the winner, and each message names the other window in lParam.
        desktop.send(previous, WM_ACTIVATE, ActivateParameter(WA_INACTIVE, previous),
                     reinterpret_cast<LPARAM>(window));
    }
    desktop.send(window, WM_ACTIVATE, ActivateParameter(code, window), reinterpret_cast<LPARAM>(previous));
    // A minimised window holds the activation without the focus.
    if (IsMinimized(window)) {
        moveFocus(nullptr);
    } else if (!desktop.isWithin(focus(), window)) {
        moveFocus(window);
    }
}

void WindowManager::deactivate(HWND window) {
    {
        std::lock_guard lock(m_mutex);
        // Tested again under the lock, so an activation made since the caller looked is not
        // undone.
        if (m_active != window) {
            return;
        }
        m_active = nullptr;
        if (m_foreground == window) {
            m_foreground = nullptr;
        }
    }
    Desktop::instance().send(window, WM_ACTIVATE, ActivateParameter(WA_INACTIVE, window), 0);
    if (Desktop::instance().isWithin(focus(), window)) {
        moveFocus(nullptr);
    }
}

void WindowManager::moveFocus(HWND window) {
    HWND previous = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Setting the focus where it already is sends nothing.
        if (m_focus == window) {
            return;
        }
        previous = std::exchange(m_focus, window);
    }
    previous = alive(previous);
    Desktop& desktop = Desktop::instance();
    // WM_KILLFOCUS goes out before WM_SETFOCUS, each naming the other window. The new focus is
    // already stored by then, so focus() answers with it inside both handlers.
    if (previous != nullptr) {
        desktop.send(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    if (window != nullptr) {
        desktop.send(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
}

// Has to run while the window still has its record, because the checks ask the Desktop about
// living windows and what lies within them.
void WindowManager::beforeDestroy(HWND window) {
    const HWND activeWindow = active();
    if (activeWindow != nullptr && Desktop::instance().isWithin(activeWindow, window)) {
        deactivate(activeWindow);
    }
    // Checked on its own, because a child that holds the focus can be destroyed while its
    // top-level window stays active.
    if (Desktop::instance().isWithin(focus(), window)) {
        moveFocus(nullptr);
    }
}

bool WindowManager::attachThreadInput(DWORD thread, DWORD toThread, bool attach) {
    if (thread == toThread || thread == 0 || toThread == 0) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    // The pair is directed: attaching 1 to 2 is not undone by detaching 2 from 1. A repeated
    // attach succeeds without a second entry, so one detach removes it.
    const auto pair = std::make_pair(thread, toThread);
    const auto found = std::find(m_attached.begin(), m_attached.end(), pair);
    if (attach) {
        if (found == m_attached.end()) {
            m_attached.push_back(pair);
        }
        return true;
    }
    if (found == m_attached.end()) {
        return false;
    }
    m_attached.erase(found);
    return true;
}

std::vector<std::pair<DWORD, DWORD>> WindowManager::attachedThreadInputs() const {
    std::lock_guard lock(m_mutex);
    return m_attached;
}

void WindowManager::reset() {
    // Forgets the handles without sending any messages.
    std::lock_guard lock(m_mutex);
    m_foreground = nullptr;
    m_active = nullptr;
    m_focus = nullptr;
    m_attached.clear();
}

}  // namespace win32
