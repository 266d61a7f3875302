// CHubWindow: the 23 menu commands run by id, and what the window hands to its menus.

#include "common/globalconstants.h"
#include "hubwindow/hubwindow.h"

void CHubWindow::OnMenuCommand(DWORD commandId) {
    for (HubMenuCommand command : CommandsForMenuId(m_menuCommands, commandId)) {
        RunMenuCommand(command, commandId);
    }
}

void CHubWindow::RunMenuCommand(HubMenuCommand command, DWORD commandId) {
    switch (command) {
        case ChangePasswordCommand:
            WithMenus("CHubWindow::OnChangePassword", &IHubMenus::OnChangePassword);
            break;
        case ResetQuelvoCommand:
            FireLocalEvent(LocalEventNames::onResetQuelvoRequestedEvent.Get());
            break;
        case DetailedLogCommand:
            OnDetailedLog();
            break;
        case LgnViewPRTCommand:
        case HubViewPRTCommand:
            WithMenus("CHubWindow::OnCreateProblemReport", &IHubMenus::OnCreateProblemReport, commandId);
            break;
        case MenuHelpCommand:
            ShowHelpTopicsBox();
            break;
        case AboutCommand:
        case LoginAboutCommand:
            WithMenus("CHubWindow::ShowAboutDialog", &IHubMenus::ShowAboutDialog);
            break;
        case ShowDockedWindowCommand:
            WithMenus("CHubWindow::OnShowDockedWindow", &IHubMenus::OnShowDockedWindow, commandId);
            break;
        case ShowTabButtonText:
            OnShowTabButtonText(commandId);
            break;
        case LgnViewCancelBrowserCommand:
            FireLocalEvent(LocalEventNames::onSSOBrowserCancelEvent.Get());
            break;
        case SendUsageDataToKorvathCommand:
        case LoginSendUsageDataToKorvathCommand:
            WithMenus("CHubWindow::OnSendUsageDataToKorvath", &IHubMenus::OnSendUsageDataToKorvath);
            break;
        case RefreshConfiguration:
            WithMenus("CHubWindow::OnRefreshConfiguraion", &IHubMenus::OnRefreshConfiguraion);
            break;
        case LgnKorvathQuelvoHelpCommand:
        case HubKorvathQuelvoHelpCommand:
            WithMenus("CHubWindow::OnOpenKorvathQuelvoHelp", &IHubMenus::OnOpenKorvathQuelvoHelp);
            break;
        default:
            WithMenus("CHubWindow::AlignDock", &IHubMenus::AlignDock, commandId);
            break;
    }
}

void CHubWindow::ShowSettingsMenu(POINT screenPoint) {
    WithMenus("CHubWindow::ShowSettingsMenu", &IHubMenus::ShowSettingsMenu, screenPoint);
}

void CHubWindow::OnSettingMenuInit(HMENU menu) {
    WithMenus("CHubWindow::OnSettingMenuInit", &IHubMenus::OnSettingMenuInit, menu);
}

void CHubWindow::OnVbgError() { WithMenus("CHubWindow::OnVbgError", &IHubMenus::OnVbgError); }

void CHubWindow::OnDockedWindowConfigChanged() {
    WithMenus("CHubWindow::OnDockedWindowConfigChanged", &IHubMenus::OnDockedWindowConfigChanged);
}

void CHubWindow::OnDockedWindowPositionConfigChanged() {
    WithMenus("CHubWindow::OnDockedWindowPositionConfigChanged",
              &IHubMenus::OnDockedWindowPositionConfigChanged);
}

void CHubWindow::OnScreenReaderConfigChanged() {
    WithMenus("CHubWindow::OnScreenReaderConfigChanged", &IHubMenus::OnScreenReaderConfigChanged);
}

void CHubWindow::onSendDataToKorvathConfigChanged() {
    WithMenus("CHubWindow::onSendDataToKorvathConfigChanged", &IHubMenus::onSendDataToKorvathConfigChanged);
}

void CHubWindow::OnShowTabButtonText(UINT commandId) {
    WithMenus("CHubWindow::OnShowTabButtonText", &IHubMenus::OnShowTabButtonText, commandId);
}

void CHubWindow::onEnableKorvathQuelvoHelpChanged() {
    WithMenus("CHubWindow::onEnableKorvathQuelvoHelpChanged", &IHubMenus::onEnableKorvathQuelvoHelpChanged);
}
