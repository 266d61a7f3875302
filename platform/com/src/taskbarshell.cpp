/*
 * Keeps the simulated shell's state for the whole process and applies the toolbar and overlay
 * rules to it. List objects bring in changes and journal lines, while the simulation controls set
 * results and read copies back. A window's entry appears with its first accepted overlay or
 * toolbar, and stays until forget or reset removes it. The live-list count is atomic and stands
 * apart from the lock.
 */
#include "taskbarshell.h"

#include <algorithm>

#include "win32/window.h"

namespace com {

sim::ThumbnailButton ThumbnailButtonFrom(const THUMBBUTTON& button) {
    sim::ThumbnailButton shown;
    shown.id = button.iId;
    // Fields outside the mask keep the defaults of a new ThumbnailButton.
    UpdateThumbnailButton(button, shown);
    return shown;
}

void UpdateThumbnailButton(const THUMBBUTTON& button, sim::ThumbnailButton& shown) {
    if ((button.dwMask & THB_ICON) != 0) {
        shown.icon = button.hIcon;
    }
    if ((button.dwMask & THB_TOOLTIP) != 0) {
        // The search stops before the array's last element, so a tip without a terminating zero is
        // cut one character short of the array instead of being read past its end.
        const auto end = std::find(std::begin(button.szTip), std::end(button.szTip) - 1, L'\0');
        shown.tip.assign(std::begin(button.szTip), end);
    }
    if ((button.dwMask & THB_FLAGS) != 0) {
        shown.flags = button.dwFlags;
    }
}

TaskbarShell& TaskbarShell::instance() {
    static TaskbarShell shell;
    return shell;
}

bool TaskbarShell::available() const {
    std::lock_guard lock(m_mutex);
    return m_available;
}

void TaskbarShell::setAvailable(bool available) {
    std::lock_guard lock(m_mutex);
    m_available = available;
}

HRESULT TaskbarShell::initResult() const {
    std::lock_guard lock(m_mutex);
    return m_initResult;
}

void TaskbarShell::setInitResult(HRESULT result) {
    std::lock_guard lock(m_mutex);
    m_initResult = result;
}

HRESULT TaskbarShell::overlayResult() const {
    std::lock_guard lock(m_mutex);
    return m_overlayResult;
}

void TaskbarShell::setOverlayResult(HRESULT result) {
    std::lock_guard lock(m_mutex);
    m_overlayResult = result;
}

HRESULT TaskbarShell::setOverlay(HWND window, HICON icon, const std::wstring& description) {
    // The window is checked before the lock is taken, so m_mutex is not held during the call into
    // win32.
    if (IsWindow(window) == FALSE) {
        return E_INVALIDARG;
    }
    std::lock_guard lock(m_mutex);
    // Only a failure code is passed back; with a success code such as S_FALSE the overlay is set
    // and the answer is S_OK.
    if (FAILED(m_overlayResult)) {
        return m_overlayResult;
    }
    sim::TaskbarButtonState& state = m_buttons[window];
    state.overlay = icon;
    // Removing the icon drops the description too, whatever text came with the call.
    state.overlayDescription = icon == nullptr ? std::wstring() : description;
    return S_OK;
}

HRESULT TaskbarShell::addButtons(HWND window, std::vector<sim::ThumbnailButton> buttons) {
    if (IsWindow(window) == FALSE || buttons.empty() || buttons.size() > kMaxThumbnailButtons) {
        return E_INVALIDARG;
    }
    std::lock_guard lock(m_mutex);
    sim::TaskbarButtonState& state = m_buttons[window];
    // A window gets its toolbar once. A second call is refused and the first buttons stay, until
    // forget or reset drops the entry.
    if (state.toolbarAdded) {
        return E_INVALIDARG;
    }
    state.toolbarAdded = true;
    state.buttons = std::move(buttons);
    return S_OK;
}

HRESULT TaskbarShell::updateButtons(HWND window, const std::vector<THUMBBUTTON>& buttons) {
    std::lock_guard lock(m_mutex);
    const auto found = m_buttons.find(window);
    if (found == m_buttons.end() || !found->second.toolbarAdded) {
        return E_INVALIDARG;
    }
    // Changes go to a copy, so the update happens wholly or not at all: with buttons 1 and 2 held,
    // an update for 1 and 9 fails at 9 and leaves button 1 as it was.
    std::vector<sim::ThumbnailButton> updated = found->second.buttons;
    for (const THUMBBUTTON& button : buttons) {
        const auto shown =
            std::find_if(updated.begin(), updated.end(),
                         [&button](const sim::ThumbnailButton& held) { return held.id == button.iId; });
        if (shown == updated.end()) {
            return E_INVALIDARG;
        }
        // Records are applied in order, so if an id comes twice the later record wins for the
        // fields both masks name.
        UpdateThumbnailButton(button, *shown);
    }
    found->second.buttons = std::move(updated);
    return S_OK;
}

std::optional<sim::TaskbarButtonState> TaskbarShell::button(HWND window) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_buttons.find(window);
    if (found == m_buttons.end()) {
        return std::nullopt;
    }
    // Returned by value, so the caller can read it after the lock is released.
    return found->second;
}

void TaskbarShell::forget(HWND window) {
    std::lock_guard lock(m_mutex);
    // The toolbarAdded mark goes with the entry, which lets addButtons succeed for this window
    // again. An unknown window changes nothing.
    m_buttons.erase(window);
}

void TaskbarShell::record(std::string_view line) { m_journal.record(line); }

std::vector<std::string> TaskbarShell::journal() const { return m_journal.lines(); }

std::size_t TaskbarShell::droppedJournalLines() const { return m_journal.dropped(); }

void TaskbarShell::clearJournal() { m_journal.clear(); }

void TaskbarShell::listMade() { ++m_liveLists; }

void TaskbarShell::listReleased() { --m_liveLists; }

std::size_t TaskbarShell::liveLists() const { return m_liveLists.load(); }

void TaskbarShell::reset() {
    // The live-list count is left alone: objects still alive will lower it when they are
    // destroyed, and from zero the unsigned count would wrap.
    std::lock_guard lock(m_mutex);
    m_available = true;
    m_initResult = S_OK;
    m_overlayResult = S_OK;
    m_buttons.clear();
    m_journal.clear();
}

}  // namespace com
