// TabPanel: the overflow of the rail into "More", the badge of "More" and its menu.

#include <limits>

#include "hubscreen/tabrail/tabbuttonitem.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "hubscreen/tabrail/tabrailfit.h"
#include "text/displayhelpers.h"
#include "win32/window.h"

namespace {

constexpr int kTabArea = 20158;
constexpr int kMoreHeight = 58;
constexpr int kDefaultDpi = 96;
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;

bool IsShown(HVEXAWND window) { return (vexaGetStyle(window) & WS_VISIBLE) != 0; }

void ShowWindowIn(HVEXAWND window, bool shown) {
    vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, kKeepPlace | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

float HeightOf(HVEXAWND window) {
    VEXARECTF rect;
    return vexaGetWindowRect(window, &rect) ? rect.bottom - rect.top : 0;
}

LONG Scaled(float edge, int dpi) { return ScaleForDpi(static_cast<float>(static_cast<int>(edge)), static_cast<float>(dpi)); }

}  // namespace

int TabPanel::AvailableHeight() const {
    VEXARECTF area;
    if (!vexaGetPaddingRect(vexaGetDlgItem(m_owner, kTabArea), &area)) {
        return 0;
    }
    return static_cast<int>(area.bottom) - static_cast<int>(area.top);
}

int TabPanel::MoreHeight() const {
    const TabEntry* more = MoreEntry();
    return more != nullptr && more->m_button != nullptr ? static_cast<int>(HeightOf(more->m_button->GetWindow()))
                                                        : kMoreHeight;
}

void TabPanel::ShowMore(bool shown) {
    const TabEntry* more = MoreEntry();
    if (more == nullptr || more->m_button == nullptr) {
        return;
    }
    ShowWindowIn(more->m_button->GetWindow(), shown);
    ButtonOf(*more)->ApplyLabelLayout(m_showLabels);
}

// The first buttons that fit stay shown; from the first that does not fit on, every
// button stands behind "More". A button that is shown or hidden here moves the tab stop
// with the selected tab, also into "More".
void TabPanel::UpdateLayout() {
    if (m_hVexaWnd == nullptr) {
        return;
    }
    const HVEXAWND first = GetFirstItem();
    const HVEXAWND last = GetLastItem();
    if (first == last) {
        return;
    }
    std::vector<HVEXAWND> tabs;
    std::vector<float> heights;
    for (HVEXAWND item = first; item != nullptr && item != last; item = GetNextItem(item)) {
        tabs.push_back(item);
        heights.push_back(HeightOf(item));
    }
    const std::size_t shown = FitTabRail(heights, AvailableHeight(), MoreHeight());
    bool changed = false;
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const bool show = index < shown;
        if (show != IsShown(tabs[index])) {
            changed = true;
            ShowWindowIn(tabs[index], show);
        }
    }
    if (shown < tabs.size()) {
        UpdateMoreBadge();
    }
    ShowMore(shown < tabs.size());
    const TabEntry* current = FindTab(m_currentTabId);
    if (changed && current != nullptr && current->m_button != nullptr) {
        MarkSelectedButton(current->m_button->GetWindow());
    }
}

// The counts of the tabs behind "More", kept within the range of a count.
void TabPanel::UpdateMoreBadge() {
    const TabEntry* more = MoreEntry();
    if (more == nullptr || more->m_button == nullptr) {
        return;
    }
    long long sum = 0;
    for (const auto& [tabId, entry] : m_tabs) {
        if (entry->m_button != nullptr && !IsShown(entry->m_button->GetWindow())) {
            sum += entry->m_badgeCount;
        }
    }
    const long long lowest = std::numeric_limits<INT>::min();
    const long long highest = std::numeric_limits<INT>::max();
    more->m_button->SetBadge(static_cast<INT>(sum < lowest ? lowest : (sum > highest ? highest : sum)));
}

// The menu opens at the centre of "More", in the screen's pixels.
void TabPanel::ShowMoreMenu() {
    const TabEntry* more = MoreEntry();
    if (!m_moreMenu || more == nullptr || more->m_button == nullptr) {
        return;
    }
    const HVEXAWND moreWindow = more->m_button->GetWindow();
    std::vector<TabButtonItem*> hidden;
    for (HVEXAWND item = GetFirstItem(); item != nullptr; item = GetNextItem(item)) {
        if (item != moreWindow && !IsShown(item)) {
            hidden.push_back(ItemOfWindow(item));
        }
    }
    VEXARECTF rect;
    vexaGetWindowRect(moreWindow, &rect);
    const int dpi = vexaGetDPI(m_hVexaWnd) != 0 ? vexaGetDPI(m_hVexaWnd) : kDefaultDpi;
    const LONG left = Scaled(rect.left, dpi);
    const LONG top = Scaled(rect.top, dpi);
    POINT centre{left + (Scaled(rect.right, dpi) - left) / 2, top + (Scaled(rect.bottom, dpi) - top) / 2};
    ClientToScreen(vexaGetHWND(m_hVexaWnd), &centre);
    // The menu runs its own loop: the panel and the menu stay until it returns.
    const std::shared_ptr<TabPanel> self = shared_from_this();
    const std::shared_ptr<MoreMenuController> menu = m_moreMenu;
    menu->ShowMenu(hidden, centre);
}
