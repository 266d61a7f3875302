/*
 * Brings the hub window forward, shows it and restores it when minimised; SW_SHOW alone leaves a
 * minimised window minimised, hence the last step.
 */
#include "hubwindow/showhubwindowcommand.h"

#include "common/globalconstants.h"
#include "hubwindow/tray/foregroundwindow.h"
#include "win32/window.h"

void ShowHubWindowCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct>) {
    BringWindowForward(m_hubWindow, SameThreadForeground::AllCalls);
    ShowWindow(m_hubWindow, SW_SHOW);
    if (IsIconic(m_hubWindow) != FALSE) {
        ShowWindow(m_hubWindow, SW_RESTORE);
    }
}

std::string ShowHubWindowCommand::getName() const { return CommandNames::ShowHubWindow; }
