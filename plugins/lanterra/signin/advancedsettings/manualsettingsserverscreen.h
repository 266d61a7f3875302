#pragma once
// The server screen of one account type in the advanced settings dialog: the choice of
// the account type's default servers or the servers listed below it, one row (a label
// and an address edit) per server. Made from its layout object inside the dialog's
// servers container; it fills itself when its window is created. What the user does
// on it reaches the dialog while the dialog still lives, and is dropped otherwise.

#include <map>
#include <memory>
#include <vector>

#include "oq/vexastackpanel.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "qarn/manualconnectionsettings.h"
#include "signin/advancedsettings/manualsettingssaverule.h"

class ManualSettingsView;

class ManualSettingsServerScreen final
    : public OQ::CVexaWindowImpl<ManualSettingsServerScreen, OQ::CVexaWindow> {
public:
    ManualSettingsServerScreen(std::weak_ptr<ManualSettingsView> view,
                               std::shared_ptr<QarnUnified::ManualAccount> account);

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // Makes the screen's window inside `container`; false when it was not made.
    bool Create(HVEXAWND container);

    const std::shared_ptr<QarnUnified::ManualAccount>& GetAccount() const { return m_account; }
    bool HasWindow() const { return m_hVexaWnd != nullptr; }
    bool HasServers() const { return m_hasServers; }
    HVEXAWND GetWindow() const { return m_hVexaWnd; }
    HVEXAWND DefaultServersRadio() const;
    HVEXAWND ListedServersRadio() const;
    HVEXAWND RowsContainer() const;
    // The address edit of the first row.
    HVEXAWND FirstAddressEdit() const;
    // The rows as the Save rule looks at them.
    std::vector<ManualServerRowState> RowStates() const;

    void Show() const;
    void Hide() const;

private:
    struct Row {
        bool required = false;
        std::shared_ptr<QarnUnified::ManualServer> server;
    };

    void Fill();
    void AddRow(const std::shared_ptr<QarnUnified::ManualServer>& server);
    void OnServerChoice(bool useDefault);
    void OnAddressChanged(HVEXAWND edit);

    std::weak_ptr<ManualSettingsView> m_view;
    std::shared_ptr<QarnUnified::ManualAccount> m_account;
    std::map<HVEXAWND, Row> m_rows;
    OQ::VexaStackPanel m_rowList{OQ::VexaStackPanel::Vertical};
    bool m_hasServers = false;
};
