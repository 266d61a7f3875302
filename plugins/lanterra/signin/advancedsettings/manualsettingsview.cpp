/*
 * Runs the dialog window and links the account list, the server screens and the observer.
 * DisplayModal creates the dialog; WM_INITDIALOG then has the observer call back into Populate,
 * which makes a radio button and a server screen per listed account, after which the window is
 * sized. Clicks and edits set m_changed, refresh Save through UpdateSaveButton and are passed to
 * the observer, which stores them. m_shownScreen is the server screen in view, and m_manualShown
 * tells whether an account's screen has been selected since the dialog opened. Closing goes
 * through Close and FinishClosing, and the observer hears the outcome last.
 */
#include "signin/advancedsettings/manualsettingsview.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

#include "common/pluginmodule.h"
#include "common/uithreaddispatch.h"
#include "oq/vexaaccessibilityutils.h"
#include "oq/vexaapp.h"
#include "oq/vexabuttont.h"
#include "oq/vexalocalizationhelper.h"
#include "oq/vexamessages.h"
#include "plekcoreutils/stringutils.h"
#include "pluginresources/iconsutils.h"
#include "pluginutils/processutils.h"
#include "pluginutils/zizurhelpers.h"
#include "signin/advancedsettings/addstackpanelitem.h"
#include "signin/advancedsettings/imanualsettingsviewobserver.h"
#include "signin/advancedsettings/manualdialogfocus.h"
#include "signin/advancedsettings/manualdialoggrowth.h"
#include "signin/vexawindowhandle.h"
#include "win32/activation.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/monitor.h"
#include "win32/window.h"

namespace {

constexpr UINT kDialog = 20280;
constexpr UINT kAutomaticObject = 20556;
constexpr UINT kAccountRadioObject = 20550;
constexpr UINT kAutomatic = 20556;
constexpr UINT kAccountRadio = 20569;
constexpr UINT kAccountContainer = 20557;
constexpr UINT kLoginServerGroup = 20562;
constexpr UINT kServersContainer = 20563;
constexpr UINT kAccountGroupLabel = 20310;
constexpr UINT kLoginServerLabel = 20311;
constexpr UINT kSave = 20308;
constexpr UINT kCancel = 20309;
constexpr UINT kAutomaticText = 185;
constexpr int kSaved = 1;
constexpr int kCancelled = 2;

// The account types of services that are never set up by hand.
constexpr std::array<std::int32_t, 3> kNeverListed = {2100, 1201, 2000};

bool IsNeverListed(const QarnUnified::ManualAccount& account) {
    return std::ranges::find(kNeverListed, account.GetType()) != kNeverListed.end();
}

// The current account matches its list entry by type, even if the two are different objects; null
// matches nothing.
bool IsSameType(const std::shared_ptr<QarnUnified::ManualAccount>& account,
                const std::shared_ptr<QarnUnified::ManualAccount>& other) {
    return account && other && account->GetType() == other->GetType();
}

bool IsCheckedWindow(HVEXAWND window) { return OQ::CVexaButtonT(window).GetCheck() == BST_CHECKED; }

bool IsEnabledWindow(HVEXAWND window) { return (vexaGetStyle(window) & WS_DISABLED) == 0; }

ManualRadioState RadioState(HVEXAWND radio) {
    if (radio == nullptr) {
        return {};
    }
    return {true, IsCheckedWindow(radio), IsEnabledWindow(radio)};
}

// Without the null test, a focus on nothing would match a stop that does not exist, such as the
// default-servers radio while "Automatic" is checked.
bool IsAt(HVEXAWND focus, HVEXAWND window) { return focus != nullptr && focus == window; }

LayoutSpan ClientSpan(HVEXAWND window) {
    VEXARECTF rect{};
    vexaGetClientRect(window, &rect);
    return {rect.top, rect.bottom};
}

// The work area of the monitor that the rectangle is on; no bounds when none is known.
RECT WorkAreaOf(const RECT& rectangle) {
    MONITORINFO info{};
    if (!GetMonitorInfoW(MonitorFromRect(&rectangle, MONITOR_DEFAULTTONEAREST), &info)) {
        return RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    }
    return info.rcWork;
}

}  // namespace

// A dialog still open when the view goes is destroyed without passing through FinishClosing, so no
// outcome is reported.
ManualSettingsView::~ManualSettingsView() {
    if (m_hWnd != nullptr) {
        DestroyWindow(m_hWnd);
    }
}

void ManualSettingsView::DisplayModal(std::shared_ptr<IVisualWindow> parent, bool centre) {
    // One view runs one dialog at a time; a second call brings the open one to the front and
    // ignores its arguments.
    if (m_hVexaWnd != nullptr) {
        SetForegroundWindow(m_hWnd);
        return;
    }
    const auto frame = std::dynamic_pointer_cast<VexaWindowHandle>(parent);
    if (!frame) {
        return;
    }
    // Centring, parent and handler must be set before the dialog is created: OnInitDialog reads
    // the first two through SizeAndCentre, and FinishClosing reports through the third.
    m_centre = centre;
    m_parentWindow = vexaGetHWND(frame->GetHandle());
    m_pAsyncHandler = this;
    HVEXAWND dialog = OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(PluginModule::Instance(), kDialog,
                                                                          m_parentWindow, this);
    if (dialog == nullptr) {
        return;
    }
    CView_DoDialogBox__Non_Blocking_Mode(dialog, m_parentWindow);
}

void ManualSettingsView::SetIcon(const ManualSettingsIcon& icon) {
    using pluginresources::IconsUtils;
    HICON big = IconsUtils::GetResourceIcon(icon.module, icon.resourceId, IconsUtils::IconSize::Large);
    HICON small = IconsUtils::GetResourceIcon(icon.module, icon.resourceId, IconsUtils::IconSize::Small);
    if (big == nullptr || small == nullptr) {
        return;
    }
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void ManualSettingsView::SetTitle(const std::wstring& title) { SetWindowTextW(m_hWnd, title.c_str()); }

void ManualSettingsView::Populate(std::shared_ptr<QarnUnified::ManualConnectionSettings::Accounts> accounts,
                                  std::shared_ptr<QarnUnified::ManualAccount> current) {
    m_manualShown = false;
    m_accountList.TakeOver(m_accountContainer);
    AddStackPanelItem(m_accountList, kAutomaticObject, PluginModule::Instance(),
                      VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), kAutomaticText));
    // Filled by AddAccount with the screen of the current account's type; stays empty when there
    // is none in the list.
    std::shared_ptr<ManualSettingsServerScreen> selected;
    if (accounts) {
        for (const auto& account : *accounts) {
            AddAccount(account, current, selected);
        }
    }
    if (!current) {
        OQ::CVexaButtonT(Item(kAutomatic)).SetCheck(BST_CHECKED);
    }
    UpdateSelection(!current, selected);
    Focus(Item(kCancel));
}

void ManualSettingsView::AddAccount(const std::shared_ptr<QarnUnified::ManualAccount>& account,
                                    const std::shared_ptr<QarnUnified::ManualAccount>& current,
                                    std::shared_ptr<ManualSettingsServerScreen>& selected) {
    if (!account || IsNeverListed(*account)) {
        return;
    }
    HVEXAWND radio = AddStackPanelItem(m_accountList, kAccountRadioObject, PluginModule::Instance(),
                                       PlekCoreUtils::toWideString(account->GetName()));
    const auto screen = std::make_shared<ManualSettingsServerScreen>(weak_from_this(), account);
    screen->Create(m_serversContainer);
    // The radio's handle is the key, as clicks arrive with that handle in lParam and OnTab starts
    // from the checked radio.
    m_serverScreens[radio] = screen;
    if (IsSameType(current, account)) {
        OQ::CVexaButtonT(radio).SetCheck(BST_CHECKED);
        selected = screen;
    }
    // The first screen with a window is shown even under "Automatic", since UpdateSaveButton does
    // nothing without one. m_manualShown stays false, so this is no choice yet. With types 1, 2
    // and 3 and current type 2, screen 1 shows first and UpdateSelection then puts screen 2 in its
    // place.
    if (!HasShownScreen()) {
        ShowScreen(screen);
    }
}

BOOL ManualSettingsView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                              LRESULT& result, DWORD) {
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            result = TRUE;
            return TRUE;
        case WM_COMMAND:
            return OnCommand(wParam, lParam);
        case WM_CONTROL_MOUSE_NOTIFY:
            OnCheckNotice(lParam);
            return FALSE;
        case WM_CLOSE:
            Close(kCancelled);
            return FALSE;
        case WM_KEYDOWN:
            if (wParam != VK_TAB) {
                return FALSE;
            }
            // FALSE here hands the key to the library's default Tab order.
            result = OnTab();
            return result;
        default:
            return FALSE;
    }
}

// The order matters. State of an earlier opening goes first, as its window handles are dead; the
// containers are looked up before the observer calls Populate, which uses them; sizing needs the
// screens that Populate made. m_changed is cleared after filling, so nothing done until then
// counts as a change of the user's.
void ManualSettingsView::OnInitDialog() {
    m_serverScreens.clear();
    m_shownScreen.reset();
    m_manualShown = false;
    m_serversContainer = Item(kServersContainer);
    m_accountContainer = Item(kAccountContainer);
    Notify(&IManualSettingsViewObserver::OnViewInitialized);
    m_changed = false;
    SizeAndCentre();
    UpdateSaveButton();
}

BOOL ManualSettingsView::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kAutomatic:
            m_changed = true;
            // The observer is not told here; OnCheckNotice reports the change of state.
            UpdateSelection(IsChecked(kAutomatic), nullptr);
            return TRUE;
        case kAccountRadio:
            OnAccountClicked(reinterpret_cast<HVEXAWND>(lParam));
            return TRUE;
        case kSave:
        case IDOK:
            Close(kSaved);
            return FALSE;
        case kCancel:
        case IDCANCEL:
            Close(kCancelled);
            return FALSE;
        default:
            return FALSE;
    }
}

// Told before "Automatic" changes its check state, also when the user checks another
// radio button of the list.
void ManualSettingsView::OnCheckNotice(LPARAM lParam) const {
    const auto* notice = reinterpret_cast<const VEXAMOUSENOTIFY*>(lParam);
    if (notice == nullptr || notice->message != BM_SETCHECK || notice->objectId != kAutomatic) {
        return;
    }
    // The keys field carries the coming state. Comparing it with the present one drops notices
    // that change nothing: checked now and BST_UNCHECKED coming gives false != true, so
    // OnAutomaticSelected(false) is sent.
    const bool checked = notice->keys == BST_CHECKED;
    if (checked != IsChecked(kAutomatic)) {
        Notify(&IManualSettingsViewObserver::OnAutomaticSelected, checked);
    }
}

void ManualSettingsView::OnAccountClicked(HVEXAWND radio) {
    m_changed = true;
    if (const auto found = m_serverScreens.find(radio); found != m_serverScreens.end()) {
        const std::shared_ptr<ManualSettingsServerScreen> screen = found->second;
        UpdateSelection(false, screen);
        Notify(&IManualSettingsViewObserver::OnAccountSelected, screen->GetAccount());
    }
    UpdateSaveButton();
}

void ManualSettingsView::OnServerChoiceChanged(const std::shared_ptr<QarnUnified::ManualAccount>& account,
                                               bool useDefault) {
    m_changed = true;
    UpdateSaveButton();
    Notify(&IManualSettingsViewObserver::OnDefaultServersSelected, account, useDefault);
}

void ManualSettingsView::OnAddressChanged(const std::shared_ptr<QarnUnified::ManualAccount>& account,
                                          const std::shared_ptr<QarnUnified::ManualServer>& server,
                                          const std::wstring& address) {
    m_changed = true;
    UpdateSaveButton();
    Notify(&IManualSettingsViewObserver::OnServerAddressChanged, account, server, address);
}

// The closing work runs after the current message, so the window is never destroyed
// inside its own message handling.
void ManualSettingsView::Close(int result) {
    // The handle is taken now and compared when the work runs, so FinishClosing can tell whether
    // this dialog is still the current one.
    DispatchToUiThread(weak_from_this(), [dialog = m_hWnd, result](ManualSettingsView& view) {
        view.FinishClosing(dialog, result);
    });
}

// A second Save or Cancel that came before the first one's work ran finds its dialog
// gone and reports nothing more.
void ManualSettingsView::FinishClosing(HWND dialog, int result) {
    if (dialog == nullptr || dialog != m_hWnd) {
        return;
    }
    // Enabled before the dialog goes: Windows would otherwise find the parent disabled and
    // activate some other window.
    EnableParentWindow(m_hParentWnd);
    DestroyWindow(dialog);
    // Reported after the window is destroyed, so observers do not act under a dialog that is still
    // on the screen.
    m_pAsyncHandler->OnAsyncDialogClosed(dialog, result);
}

void ManualSettingsView::OnAsyncDialogClosed(HWND, int result) {
    if (result == kSaved) {
        Notify(&IManualSettingsViewObserver::OnSaved);
    } else if (result == kCancelled) {
        Notify(&IManualSettingsViewObserver::OnCancelled);
    }
}

void ManualSettingsView::ShowScreen(const std::shared_ptr<ManualSettingsServerScreen>& screen) {
    if (m_shownScreen) {
        // Hide comes before Show because both may be the same screen, which would otherwise end up
        // hidden.
        m_shownScreen->Hide();
    }
    screen->Show();
    m_shownScreen = screen;
}

// Brings the server side in line with the selected radio button. Under "Automatic" the last screen
// stays visible but disabled, and m_manualShown keeps its value, which the Save rule does not
// reach while "Automatic" is checked.
void ManualSettingsView::UpdateSelection(bool automatic,
                                         const std::shared_ptr<ManualSettingsServerScreen>& screen) {
    vexaEnableWindow(Item(kLoginServerGroup), !automatic);
    if (!automatic && screen) {
        ShowScreen(screen);
        vexaEnableWindow(m_serversContainer, TRUE);
        m_manualShown = true;
    }
    if (HasShownScreen()) {
        // For an account with two servers and its default servers checked, both radio buttons are
        // enabled and the first address edit is not; with no servers all three are disabled.
        const bool enabled = !automatic && m_shownScreen->HasServers();
        vexaEnableWindow(m_shownScreen->DefaultServersRadio(), enabled);
        vexaEnableWindow(m_shownScreen->ListedServersRadio(), enabled);
        vexaEnableWindow(m_shownScreen->FirstAddressEdit(),
                         enabled && IsCheckedWindow(m_shownScreen->ListedServersRadio()));
    }
    UpdateSaveButton();
}

void ManualSettingsView::UpdateSaveButton() const {
    if (!HasShownScreen()) {
        return;
    }
    // The values are matched to the fields of ManualSaveState by position, so their order must
    // follow the struct.
    const ManualSaveState state{m_changed, IsChecked(kAutomatic), m_manualShown,
                                IsCheckedWindow(m_shownScreen->DefaultServersRadio()),
                                m_shownScreen->RowStates()};
    vexaEnableWindow(Item(kSave), IsManualSaveEnabled(state));
}

void ManualSettingsView::SizeAndCentre() const {
    std::vector<LayoutSpan> screens;
    // Every screen is measured, not just the shown one, as the dialog is not resized when the user
    // switches accounts.
    for (const auto& [radio, screen] : m_serverScreens) {
        screens.push_back({ClientSpan(screen->GetWindow()).top, ClientSpan(screen->RowsContainer()).bottom});
    }
    const int growth = ManualDialogGrowth(ClientSpan(m_accountContainer), screens,
                                          ClientSpan(Item(kLoginServerLabel)), vexaGetDPI(m_hVexaWnd));
    RECT parent{};
    RECT dialog{};
    ::GetWindowRect(m_parentWindow, &parent);
    ::GetWindowRect(m_hWnd, &dialog);
    // Centring comes before growing, which moves the top up by half the growth and so keeps the
    // centre: top 300 and height 400 with growth 200 become 200 and 600, with the middle at 500
    // both times.
    if (m_centre) {
        pluginutils::ZizurHelpers::centerRectangle(parent, dialog);
    }
    const ManualDialogPlacement placed = GrowManualDialog(dialog, growth, WorkAreaOf(dialog));
    ::SetWindowPos(m_hWnd, nullptr, placed.left, placed.top, placed.width, placed.height,
                   SWP_NOZORDER | SWP_NOREDRAW);
}

BOOL ManualSettingsView::OnTab() {
    const HVEXAWND focus = OQ::CVexaApp::GetCurrentSession()->GetFocus();
    const HVEXAWND automatic = Item(kAutomatic);
    // This is the "Automatic" button itself while that is checked; it has no entry in
    // m_serverScreens, so both server radios below are then null.
    const HVEXAWND account = CheckedAccountRadio();
    const auto screen = m_serverScreens.find(account);
    const HVEXAWND defaults =
        screen != m_serverScreens.end() ? screen->second->DefaultServersRadio() : nullptr;
    const HVEXAWND listed = screen != m_serverScreens.end() ? screen->second->ListedServersRadio() : nullptr;
    const HVEXAWND save = Item(kSave);
    const HVEXAWND cancel = Item(kCancel);
    const ManualFocusPosition position{IsAt(focus, automatic), IsAt(focus, account), IsAt(focus, defaults),
                                       IsAt(focus, listed),    IsAt(focus, save),    IsAt(focus, cancel)};
    const ManualFocusState state{IsCheckedWindow(automatic), account != nullptr, RadioState(defaults),
                                 RadioState(listed), IsEnabledWindow(save)};
    // GetKeyState sets the high bit of its short while the key is down, which makes it negative.
    const ManualFocusMove move = ManualTabMove(position, state, GetKeyState(VK_SHIFT) < 0);
    // Looked at apart from the handled flag, since a move left to the library can still enter a
    // group.
    if (move.announce != ManualFocusGroup::None) {
        Announce(move.announce == ManualFocusGroup::AccountGroup ? kAccountGroupLabel : kLoginServerLabel);
    }
    // The entries must stand in the order of ManualFocusStop, whose value is the index:
    // DefaultServers is 3 and picks the default-servers radio.
    const std::array<HVEXAWND, 7> stops = {nullptr, automatic, account, defaults, listed, save, cancel};
    Focus(stops[static_cast<std::size_t>(move.focus)]);
    return move.handled ? TRUE : FALSE;
}

// "Automatic" is an item of this list as well, so it can be the result; null means that nothing is
// checked.
HVEXAWND ManualSettingsView::CheckedAccountRadio() const {
    for (std::size_t index = 0; index < m_accountList.GetItemCount(); ++index) {
        const HVEXAWND radio = m_accountList.GetItem(index)->m_hVexaWnd;
        if (IsCheckedWindow(radio)) {
            return radio;
        }
    }
    return nullptr;
}

void ManualSettingsView::Announce(UINT labelId) const {
    if (pluginutils::ProcessUtils::checkIfScreenReaderIsRunning()) {
        OQ::CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(Item(labelId));
    }
}

void ManualSettingsView::Focus(HVEXAWND window) const {
    if (OQ::CVexaApp* app = vexaGetApp20190619(window)) {
        app->SetFocus(window);
    }
}

// AddAccount keeps a screen even if its window could not be made, so the pointer alone proves
// nothing.
bool ManualSettingsView::HasShownScreen() const { return m_shownScreen && m_shownScreen->HasWindow(); }

HVEXAWND ManualSettingsView::Item(UINT id) const { return vexaGetDlgItem(m_hVexaWnd, id); }

bool ManualSettingsView::IsChecked(UINT id) const { return IsCheckedWindow(Item(id)); }
