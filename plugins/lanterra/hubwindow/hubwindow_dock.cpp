// CHubWindow: the docked-window, tab-label and dock-position commands, and the heights
// of the tab rail's notification and proximity slots.

#include "common/globalconstants.h"
#include "hubwindow/dockpositions.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/tablabels.h"

namespace {

// Turns menu commands into configuration values and fits two slots of the tab rail to the tab
// labels. Commands are recognised by their ids in m_menuCommands, and the settings are held in
// m_configValues. The docked-window command also fires a local event, while the label command
// passes its result on to the slots and the shell menu. The slots are looked up in the hub screen
// on each call, so without a hub screen their heights are left alone.
constexpr int kNotificationCenterSlot = 27027;
constexpr int kProximitySlot = 22380;

}  // namespace

// Works as a toggle: the value True leads to hiding, and anything else, including an undefined
// value, leads to showing. The value is written before the event is fired, so a listener that
// reads it finds the new state. Other command ids change nothing.
void CHubWindow::OnShowDockedWindow(UINT commandId) {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::OnShowDockedWindow"},
            L"CHubWindow::OnShowDockedWindow() - Enter");
    const std::shared_ptr<QarnUnified::ConfigValue>& docked = m_configValues[DockedWindowValue];
    if (commandId == m_menuCommands[ShowDockedWindowCommand].id && docked) {
        if (docked->equals(SettingValues::True)) {
            HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnShowDockedWindow"},
                    L"CHubWindow::OnShowDockedWindow() - Hide docked window");
            docked->setValue(SettingValues::False);
            FireLocalEvent(LocalEventNames::hideDockedWindowEvent.Get());
        } else {
            HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnShowDockedWindow"},
                    L"CHubWindow::OnShowDockedWindow() - Show docked window");
            docked->setValue(SettingValues::True);
            FireLocalEvent(LocalEventNames::showDockedWindowEvent.Get());
        }
    }
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::OnShowDockedWindow"},
            L"CHubWindow::OnShowDockedWindow() - Exit");
}

// The tab rail itself follows "TabButtonText" through the hub screen's own subscription.
void CHubWindow::OnShowTabButtonText(UINT commandId) {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::OnShowTabButtonText"},
            L"CHubWindow::OnShowTabButtonTexgt() - Enter");
    if (!m_configValues[TabButtonTextValue]) {
        return;
    }
    const HubMenuCommandEntry& entry = m_menuCommands[ShowTabButtonText];
    const std::optional<TabLabelChange> change =
        DecideTabLabels(commandId == entry.id, TabLabelsUserChoice(),
                        m_configValues[ShowTabLabelValue]->equals(SettingValues::True));
    // An empty result means there is nothing to change, so the setting, the slots and the menu all
    // stay as they are.
    if (!change) {
        return;
    }
    // A change can come without a user choice. The setting is then not written, but the slots and
    // the menu item below still follow labelsShown.
    if (change->userChoice) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::OnShowTabButtonText"},
                *change->userChoice ? L"CHubWindow::OnShowTabButtonText() - Show tab button text"
                                    : L"CHubWindow::OnShowTabButtonText() - Hide tab button text");
        m_configValues[TabButtonTextValue]->setValue(*change->userChoice ? SettingValues::True
                                                                         : SettingValues::False);
    }
    UpdateNotificationStatusbarHeight(change->labelsShown);
    UpdateProximityStatusbarHeight(change->labelsShown);
    // The menu item is updated only once the shell menus are loaded; before that the new state is
    // just in the setting and the slot heights.
    if (m_menus && m_menus->AreShellMenusLoaded() && m_shellMenu) {
        m_shellMenu->updateMenuItem(m_menus->GetHubMenuId(), entry.id, entry.label.Get(),
                                    change->labelsShown ? TRUE : FALSE, TRUE);
    }
}

// "TabButtonText" when it is set.
std::optional<bool> CHubWindow::TabLabelsUserChoice() const {
    const std::shared_ptr<QarnUnified::ConfigValue>& choice = m_configValues[TabButtonTextValue];
    // An undefined value gives no answer rather than false, which lets TabLabelsShown tell "never
    // chosen" from "chosen off".
    if (!choice || !choice->isDefined()) {
        return std::nullopt;
    }
    return choice->equals(SettingValues::True);
}

// The user's choice wins over the administrator's value. With the choice False and the
// administrator's value True the result is false; with no choice and True it is true; with neither
// set it is false.
bool CHubWindow::TabLabelsShown() const {
    const std::shared_ptr<QarnUnified::ConfigValue>& administrator = m_configValues[ShowTabLabelValue];
    return TabLabelsUserChoice().value_or(administrator && administrator->equals(SettingValues::True));
}

void CHubWindow::AlignDock(UINT commandId) {
    const std::shared_ptr<QarnUnified::ConfigValue>& position = m_configValues[DockedWindowPositionValue];
    if (!position) {
        return;
    }
    // One menu id can stand for several commands. The first of them that has a dock position
    // decides the value, and commands without one are passed over.
    for (const HubMenuCommand command : CommandsForMenuId(m_menuCommands, commandId)) {
        if (const wchar_t* value = DockPositionValue(command)) {
            position->setValue(value);
            return;
        }
    }
}

void CHubWindow::UpdateNotificationStatusbarHeight(bool labelsShown) {
    SetRailSlotHeight(kNotificationCenterSlot, labelsShown);
}

void CHubWindow::UpdateProximityStatusbarHeight(bool labelsShown) {
    SetRailSlotHeight(kProximitySlot, labelsShown);
}

// The slot keeps its place and width; no DPI scaling here.
void CHubWindow::SetRailSlotHeight(int itemId, bool labelsShown) {
    const HVEXAWND hubScreen = m_hubScreen ? m_hubScreen->GetVexaWindow() : nullptr;
    const HVEXAWND slot = hubScreen != nullptr ? vexaGetDlgItem(hubScreen, itemId) : nullptr;
    VEXARECTF rect;
    if (slot == nullptr || vexaGetWindowRect(slot, &rect) == FALSE) {
        return;
    }
    const int left = static_cast<int>(rect.left);
    const int top = static_cast<int>(rect.top);
    // The edges are cut to whole numbers before the width is taken: left 10.6 and right 58.2 give
    // 10 and 58, so the width is 48. Only the height comes from the label state.
    vexaSetWindowPos(slot, nullptr, left, top, static_cast<int>(rect.right) - left,
                     RailSlotHeight(labelsShown), SWP_NOZORDER | SWP_NOACTIVATE);
}
