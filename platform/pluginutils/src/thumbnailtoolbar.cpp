/*
 * Shows a window's thumbnail buttons through ITaskbarList3 and runs their actions on a click.
 * Windows lets the buttons of a toolbar be added once and afterwards only updated, so m_shown
 * decides which call is made. Buttons may be set before a list is attached: they are kept, and
 * attach shows them. Each attach starts afresh with an add, and detach keeps the buttons for the
 * next one.
 */
#include "pluginutils/thumbnailtoolbar.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "journal.h"
#include "journaltext.h"
#include "pluginutils/quelvologger.h"

namespace pluginutils {
namespace {

bool SameIds(const std::vector<ThumbnailToolbar::Button>& a, const std::vector<ThumbnailToolbar::Button>& b) {
    // Order counts: ids 1, 2 and ids 2, 1 are different toolbars.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& left, const auto& right) { return left.id == right.id; });
}

}  // namespace

ThumbnailToolbar::ThumbnailToolbar(IPluginRuntime* runtime, HWND window, com::ComPtr<ITaskbarList3> list)
    : m_runtime(runtime), m_window(window), m_list(std::move(list)) {}

void ThumbnailToolbar::attach(IPluginRuntime* runtime, HWND window, com::ComPtr<ITaskbarList3> list) {
    Journal::instance().record("ThumbnailToolbar.attach(" + HandleText(window) + ", " +
                               (list ? "list" : "null") + ")");
    m_runtime = runtime;
    m_window = window;
    m_list = std::move(list);
    // A newly attached list has no buttons from this object yet, so they must be added, not
    // updated.
    m_shown = false;
    showButtons();
}

void ThumbnailToolbar::detach() {
    Journal::instance().record("ThumbnailToolbar.detach()");
    m_list.Reset();
    m_shown = false;
}

bool ThumbnailToolbar::setButtons(std::vector<Button> buttons) {
    // Once shown, the set of ids is fixed: going from 1, 2 to 1, 2, 3 or to an empty list is
    // refused and the old buttons stay. Icons, tooltips, flags and actions may still change.
    if (buttons.size() > kMaxThumbnailButtons || (m_shown && !SameIds(buttons, m_buttons))) {
        return false;
    }
    m_buttons = std::move(buttons);
    if (!m_shown) {
        showButtons();
        return true;
    }
    // The list is not null here: m_shown becomes true only after a successful add, and attach and
    // detach both clear it.
    const std::vector<THUMBBUTTON> records = Records();
    const HRESULT result =
        m_list->ThumbBarUpdateButtons(m_window, static_cast<UINT>(records.size()), records.data());
    // A failed update is only logged. The new buttons are already stored, and true means accepted,
    // not displayed.
    if (FAILED(result)) {
        LogFailure(L"Failed to update the thumbnail toolbar buttons. HRESULT = ", result);
    }
    return true;
}

bool ThumbnailToolbar::onButtonClick(WORD buttonId) {
    const auto button = std::find_if(m_buttons.begin(), m_buttons.end(), [buttonId](const Button& candidate) {
        return candidate.id == buttonId;
    });
    if (button == m_buttons.end()) {
        return false;
    }
    if (button->action) {
        button->action();
    }
    // True means the id belongs to this toolbar, even if its button has no action.
    return true;
}

void ThumbnailToolbar::showButtons() {
    // Without a list or buttons nothing is sent, and m_shown stays false so that a later call can
    // add them.
    if (!m_list || m_buttons.empty()) {
        return;
    }
    const std::vector<THUMBBUTTON> records = Records();
    const HRESULT result =
        m_list->ThumbBarAddButtons(m_window, static_cast<UINT>(records.size()), records.data());
    // After a failed add the next setButtons tries the add again and may use other ids.
    m_shown = SUCCEEDED(result);
    if (!m_shown) {
        LogFailure(L"Failed to add the thumbnail toolbar buttons. HRESULT = ", result);
    }
}

std::vector<THUMBBUTTON> ThumbnailToolbar::Records() const {
    std::vector<THUMBBUTTON> records;
    for (const Button& button : m_buttons) {
        THUMBBUTTON record;
        // The mask names the fields that the task bar should read.
        record.dwMask = THB_ICON | THB_TOOLTIP | THB_FLAGS;
        record.iId = button.id;
        record.hIcon = button.icon;
        std::wcsncpy(record.szTip, button.tooltip.c_str(), std::size(record.szTip) - 1);
        // Hiding is independent of enabling: a disabled, hidden button gets THBF_DISABLED |
        // THBF_HIDDEN.
        record.dwFlags = (button.enabled ? THBF_ENABLED : THBF_DISABLED) | (button.hidden ? THBF_HIDDEN : 0);
        records.push_back(record);
    }
    return records;
}

void ThumbnailToolbar::LogFailure(const wchar_t* what, HRESULT result) const {
    // The result is printed as a signed decimal, so E_FAIL (0x80004005) appears as -2147467259.
    QuelvoLogger(m_runtime).log(2, __FILE__, __LINE__, "pluginutils::ThumbnailToolbar",
                                what + std::to_wstring(result));
}

}  // namespace pluginutils
