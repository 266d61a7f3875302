#pragma once
// The advanced server settings dialog: "Automatic" and the account types on offer as
// radio buttons, under them the server screen of the chosen account type, and Save and
// Cancel. It runs modally over the sign-in frame without blocking its caller, grows to
// fit its content, keeps its own Tab order between the radio groups and the buttons
// (telling a running screen reader which group the focus entered) and reports what the
// user does to its controller. Each display makes a new dialog window, destroyed when
// the dialog closes; the view itself lives on.
//
// Account types of the services that are never chosen by hand are not listed.

#include <map>
#include <memory>
#include <string>

#include "atl/window.h"
#include "oq/vexaasyncdialog.h"
#include "oq/vexadialogimpl.h"
#include "oq/vexastackpanel.h"
#include "signin/advancedsettings/imanualsettingsview.h"
#include "signin/advancedsettings/manualsettingsserverscreen.h"
#include "signin/observableobject.h"

class ManualSettingsView final : public OQ::CVexaDialogImpl<ManualSettingsView, ATL::CWindow>,
                                 public OQ::IAsyncDialogHandler,
                                 public OQ::CVexaAsyncDialog<ManualSettingsView>,
                                 public IManualSettingsView,
                                 public ObservableObject,
                                 public std::enable_shared_from_this<ManualSettingsView> {
public:
    ManualSettingsView() = default;
    ~ManualSettingsView() override;

    using IModalDialogWindow::DisplayModal;
    void DisplayModal(std::shared_ptr<IVisualWindow> parent, bool centre) override;
    void SetIcon(const ManualSettingsIcon& icon) override;
    void SetTitle(const std::wstring& title) override;
    void Populate(std::shared_ptr<QarnUnified::ManualConnectionSettings::Accounts> accounts,
                  std::shared_ptr<QarnUnified::ManualAccount> current) override;
    void SetIpMode(std::string ipMode) override { m_ipMode = std::move(ipMode); }

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;
    void OnAsyncDialogClosed(HWND dialog, int result) override;

    // What a server screen reports of the user's actions on it.
    void OnServerChoiceChanged(const std::shared_ptr<QarnUnified::ManualAccount>& account, bool useDefault);
    void OnAddressChanged(const std::shared_ptr<QarnUnified::ManualAccount>& account,
                          const std::shared_ptr<QarnUnified::ManualServer>& server,
                          const std::wstring& address);

private:
    void OnInitDialog();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    void OnCheckNotice(LPARAM lParam) const;
    BOOL OnTab();
    void OnAccountClicked(HVEXAWND radio);
    void Close(int result);
    void FinishClosing(HWND dialog, int result);
    void AddAccount(const std::shared_ptr<QarnUnified::ManualAccount>& account,
                    const std::shared_ptr<QarnUnified::ManualAccount>& current,
                    std::shared_ptr<ManualSettingsServerScreen>& selected);
    void ShowScreen(const std::shared_ptr<ManualSettingsServerScreen>& screen);
    void UpdateSelection(bool automatic, const std::shared_ptr<ManualSettingsServerScreen>& screen);
    void UpdateSaveButton() const;
    void SizeAndCentre() const;
    bool HasShownScreen() const;
    HVEXAWND Item(UINT id) const;
    bool IsChecked(UINT id) const;
    HVEXAWND CheckedAccountRadio() const;
    void Announce(UINT groupId) const;
    void Focus(HVEXAWND window) const;

    std::map<HVEXAWND, std::shared_ptr<ManualSettingsServerScreen>> m_serverScreens;
    std::shared_ptr<ManualSettingsServerScreen> m_shownScreen;
    bool m_manualShown = false;
    HVEXAWND m_serversContainer = nullptr;
    HVEXAWND m_accountContainer = nullptr;
    OQ::VexaStackPanel m_accountList{OQ::VexaStackPanel::Vertical};
    bool m_centre = true;
    bool m_changed = false;
    std::string m_ipMode;
    HWND m_parentWindow = nullptr;
};
