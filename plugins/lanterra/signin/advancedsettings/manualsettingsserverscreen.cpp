/*
 * Shows one account type's servers and passes what the user does with them to the view. The window
 * fills itself on WM_CREATE: the two radio buttons get their state and text, then each server gets
 * a row whose edit is a key in m_rows. Later address changes look up the sender there before they
 * reach the view, which is held weakly. The view also reads the screen back, through RowStates for
 * the Save rule and through the accessors for focus, enabling and size.
 */
#include "signin/advancedsettings/manualsettingsserverscreen.h"

#include <utility>

#include "common/pluginmodule.h"
#include "oq/vexabuttont.h"
#include "oq/vexalocalizationhelper.h"
#include "plekcoreutils/stringutils.h"
#include "signin/advancedsettings/addstackpanelitem.h"
#include "signin/advancedsettings/manualserverchoicetext.h"
#include "signin/advancedsettings/manualsettingsview.h"
#include "win32/messages.h"

namespace {

constexpr UINT kScreenObject = 20564;
constexpr UINT kRowObject = 20551;
constexpr UINT kDefaultServers = 20691;
constexpr UINT kListedServers = 20692;
constexpr UINT kRowsContainer = 20566;
constexpr UINT kRowLabel = 20567;
constexpr UINT kAddressEdit = 20568;
constexpr UINT kShowInPlace = 0x47;
constexpr UINT kHideInPlace = 0x87;

std::wstring LibraryText(UINT stringId) {
    return VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), stringId);
}

}  // namespace

// The account must not be null, as Fill uses it unchecked. The view holds its screens by shared
// pointer, so a strong pointer back would keep both alive.
ManualSettingsServerScreen::ManualSettingsServerScreen(std::weak_ptr<ManualSettingsView> view,
                                                       std::shared_ptr<QarnUnified::ManualAccount> account)
    : m_view(std::move(view)), m_account(std::move(account)) {}

bool ManualSettingsServerScreen::Create(HVEXAWND container) {
    HVEXAWND window = nullptr;
    return vexaCreateByObjectID(&window, container, 0, kScreenObject, GetFactory(), 0) && window != nullptr;
}

BOOL ManualSettingsServerScreen::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                                      LRESULT& result, DWORD) {
    if (message == WM_CREATE) {
        Fill();
        result = 0;
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    const UINT id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (id == kDefaultServers && code == BN_CLICKED) {
        OnServerChoice(true);
        return TRUE;
    }
    if (id == kListedServers && code == BN_CLICKED) {
        OnServerChoice(false);
        return TRUE;
    }
    // The edits of all rows share this id, so the sender's handle in lParam tells which row
    // changed.
    if (id == kAddressEdit && code == EN_CHANGE) {
        OnAddressChanged(reinterpret_cast<HVEXAWND>(lParam));
        return TRUE;
    }
    return FALSE;
}

void ManualSettingsServerScreen::Fill() {
    m_rowList.TakeOver(RowsContainer());
    const bool usesDefault = m_account->UsesDefaultServers();
    vexaEnableWindow(RowsContainer(), !usesDefault);
    const auto servers = m_account->GetServers();
    // A missing list counts as no servers, which also disables both radio buttons below.
    const std::size_t count = servers ? servers->size() : 0;
    OQ::CVexaButtonT(usesDefault ? DefaultServersRadio() : ListedServersRadio()).SetCheck(BST_CHECKED);
    m_hasServers = count != 0;
    vexaEnableWindow(DefaultServersRadio(), m_hasServers);
    vexaEnableWindow(ListedServersRadio(), m_hasServers);
    OQ::CVexaWindow(DefaultServersRadio()).SetWindowText(LibraryText(DefaultServersTextId(count)));
    OQ::CVexaWindow(ListedServersRadio()).SetWindowText(LibraryText(ListedServersTextId(count)));
    if (servers) {
        for (const auto& server : *servers) {
            AddRow(server);
        }
    }
}

// The edit is recorded after its address is set, so filling it is no change of the user's.
void ManualSettingsServerScreen::AddRow(const std::shared_ptr<QarnUnified::ManualServer>& server) {
    HVEXAWND row = AddStackPanelItem(m_rowList, kRowObject, PluginModule::Instance(), L"");
    const OQ::CVexaWindow label(vexaGetDlgItem(row, kRowLabel));
    const OQ::CVexaWindow edit(vexaGetDlgItem(row, kAddressEdit));
    label.SetWindowText(PlekCoreUtils::toWideString(server->GetLabel()));
    edit.SetWindowText(PlekCoreUtils::toWideString(server->GetAddress()));
    m_rows[edit] = Row{server->IsRequired(), server};
}

// The controls are switched here because the view, once told, updates just its Save button and
// passes the choice on.
void ManualSettingsServerScreen::OnServerChoice(bool useDefault) {
    vexaEnableWindow(RowsContainer(), !useDefault);
    vexaEnableWindow(FirstAddressEdit(), !useDefault);
    if (const auto view = m_view.lock()) {
        view->OnServerChoiceChanged(m_account, useDefault);
    }
}

void ManualSettingsServerScreen::OnAddressChanged(HVEXAWND edit) {
    const std::wstring address = vexaGetWindowText(edit);
    const auto row = m_rows.find(edit);
    // An edit that AddRow has not recorded yet ends here, which is how filling a row goes
    // unreported.
    if (row == m_rows.end()) {
        return;
    }
    if (const auto view = m_view.lock()) {
        view->OnAddressChanged(m_account, row->second.server, address);
    }
}

HVEXAWND ManualSettingsServerScreen::DefaultServersRadio() const {
    return vexaGetDlgItem(m_hVexaWnd, kDefaultServers);
}

HVEXAWND ManualSettingsServerScreen::ListedServersRadio() const {
    return vexaGetDlgItem(m_hVexaWnd, kListedServers);
}

HVEXAWND ManualSettingsServerScreen::RowsContainer() const {
    return vexaGetDlgItem(m_hVexaWnd, kRowsContainer);
}

// Each row has an edit with this id; the lookup relies on meeting the first row's edit first.
HVEXAWND ManualSettingsServerScreen::FirstAddressEdit() const {
    return vexaGetDlgItem(m_hVexaWnd, kAddressEdit);
}

// The states come in the order of the window handles, not of the rows, which is enough for a rule
// that asks about all of them. A required row with "host" in its edit gives {true, true, 4}.
std::vector<ManualServerRowState> ManualSettingsServerScreen::RowStates() const {
    std::vector<ManualServerRowState> states;
    for (const auto& [edit, row] : m_rows) {
        const bool hasEdit = edit != nullptr && vexaGetHWND(edit) != nullptr;
        const OQ::CVexaWindow window(edit);
        states.push_back(
            {row.required, hasEdit, hasEdit ? static_cast<std::size_t>(window.GetWindowTextLength()) : 0});
    }
    return states;
}

void ManualSettingsServerScreen::Show() const {
    vexaSetWindowPos(m_hVexaWnd, nullptr, 0, 0, 0, 0, kShowInPlace);
}

// A hidden screen keeps its window and rows, so ShowScreen can bring it back without filling it
// again.
void ManualSettingsServerScreen::Hide() const {
    vexaSetWindowPos(m_hVexaWnd, nullptr, 0, 0, 0, 0, kHideInPlace);
}
