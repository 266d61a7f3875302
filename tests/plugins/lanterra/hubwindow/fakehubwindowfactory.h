/*
 * Lets a test run the hub window without its real subsystems and see what it asks of them. The
 * test gives the factory a call list, and the factory passes the same list to the fakes that
 * record into it, so that creation and later use stand in one sequence. A request for a fake is
 * logged before the factory decides whether to answer it. The factory also keeps references to
 * much of what it made, through which a test sets answers, plays the user or fires callbacks.
 * Switches that choose real objects or withhold a kind act on later requests, so they have to be
 * set before the window asks.
 */
#pragma once
// Hand-written fakes of the hub window's later subsystems and a factory that makes them.
// Every fake writes what it is asked into one shared call list, so that a test sees the
// order of the calls across all of them. Each kind can be withheld (the factory then
// gives an empty reference, as the plug-in's own factory does until the subsystem
// exists).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/aboutdialog.h"
#include "dialogs/changepassworddialog.h"
#include "hubwindow/httpproxyauthenticaterequiredcallbackimpl.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/ihubwindowfactory.h"
#include "hubwindow/ihubwindowplugin.h"
#include "hubwindow/keys/hubwindowshortcuts.h"
#include "hubwindow/menus/hubmenus.h"
#include "lifecycle/listeners/hubpasswordlistener.h"
#include "oq/vexaapp.h"
#include "support/testmodule.h"
#include "win32/window.h"

namespace hubwindowtest {

using CallList = std::shared_ptr<std::vector<std::string>>;

// Takes unsigned values, so a negative number would come out as a huge one. Values that may be
// negative, such as priorities and screen points, go through std::to_string directly.
inline std::string Number(unsigned long long value) { return std::to_string(value); }

// Cuts each wide character to one byte, which keeps ASCII text intact. Labels with other
// characters would not be readable in the call list.
inline std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// A plain native window of the fakes, of a class that takes every message as the
// default processing does.
inline HWND CreateFakeWindow(const wchar_t* text, DWORD style, int width, int height, HWND parent) {
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"FakeSubsystemWindow";
    RegisterClassExW(&windowClass);  // once per process; later calls find it there
    // No caller passes WS_VISIBLE, so a window starts hidden. A WS_CHILD window needs a parent
    // here, while the popups pass null.
    return CreateWindowExW(0, windowClass.lpszClassName, text, style, 0, 0, width, height, parent, nullptr,
                           nullptr, nullptr);
}

// Plays both the settings menu and the notification area menu. The name given at construction
// opens its entries and tells the two apart.
class FakeMenuHost final : public INotificationAreaMenu {
public:
    FakeMenuHost(CallList calls, std::string name) : m_calls(std::move(calls)), m_name(std::move(name)) {}

    void DrawItem(WPARAM, LPARAM) override { Add("DrawItem"); }
    void MeasureItem(WPARAM, LPARAM) override { Add("MeasureItem"); }
    // The request is logged before the comparison, so the list also shows menus that were asked
    // and did not know the character. The result is written only on a match and otherwise keeps
    // the caller's value.
    bool ProcessMenuChar(WPARAM wParam, LPARAM, LRESULT& result) override {
        Add("ProcessMenuChar");
        if (mnemonic == 0 || wParam != mnemonic) {
            return false;
        }
        result = answer;
        return true;
    }
    void SetDpi(int dpi) override { Add("SetDpi(" + Number(static_cast<unsigned>(dpi)) + ")"); }
    void Show() override { Add("Show"); }
    // Only the low word, the command id, is logged. Clearing handled tells the caller that the
    // menu did not consume the command.
    LRESULT OnCommand(WPARAM wParam, BOOL& handled) override {
        Add("OnCommand(" + Number(LOWORD(wParam)) + ")");
        handled = FALSE;
        return 0;
    }

    WPARAM mnemonic = 0;  // the character this menu knows, 0: none
    // Given back as the result when the character matches. A distinctive value lets a test see
    // that this menu's answer was passed on.
    LRESULT answer = 0;

private:
    void Add(const std::string& call) { m_calls->push_back(m_name + "." + call); }

    // A shared reference, so the list lives at least as long as the fake that writes to it, even
    // if the test has let go of it.
    CallList m_calls;
    std::string m_name;
};

// Records the menu actions by name. The plain getters leave no entry, so that a change in how
// often the window looks something up does not upset an expected list.
class FakeMenus final : public IHubMenus {
public:
    // The list is copied rather than moved because it is needed twice, for this object and for its
    // settings menu.
    explicit FakeMenus(CallList calls)
        : m_calls(calls), settingsHost(std::make_shared<FakeMenuHost>(calls, "SettingsMenu")) {}

    DWORD GetHubMenuId() const override { return kHubMenuId; }
    DWORD GetSignInMenuId() const override { return kSignInMenuId; }
    std::wstring GetSignInMenuName() const override { return L"LoginWindowMenu"; }
    std::wstring GetHubMenuName() const override { return L"HubWindowMenu"; }
    bool AreShellMenusLoaded() const override { return shellMenusLoaded; }
    // The answer tells whether there is a hub popup to insert into. With hasHubPopupMenu false the
    // attempt is still logged, but the caller learns that it failed.
    bool InsertHubPopupItem(UINT position, UINT id, const std::wstring& label) override {
        Add("InsertHubPopupItem(" + Number(position) + ", " + Number(id) + ", " + Narrow(label) + ")");
        return hasHubPopupMenu;
    }
    void VerifyMenuItems() override { Add("VerifyMenuItems"); }
    void UpdateResetMenuItem(bool enabled) override {
        Add(std::string("UpdateResetMenuItem(") + (enabled ? "true" : "false") + ")");
    }
    void SetCancelBrowserItemPending(bool pending) override {
        Add(std::string("SetCancelBrowserItemPending(") + (pending ? "true" : "false") + ")");
    }
    // Answers that there is no open dialog to focus, in keeping with the null that
    // GetChangePasswordDialog gives.
    bool FocusChangePasswordDialog() override {
        Add("FocusChangePasswordDialog");
        return false;
    }
    std::shared_ptr<IChangePasswordDialog> GetChangePasswordDialog() const override { return nullptr; }
    void DestroyAboutDialog() override { Add("DestroyAboutDialog"); }
    void OnEnablePrtChanged() override { Add("OnEnablePrtChanged"); }
    // Uses std::to_string because points left of or above the primary monitor are negative.
    void ShowSettingsMenu(POINT point) override {
        Add("ShowSettingsMenu(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
    }
    void OnSettingMenuInit(HMENU) override { Add("OnSettingMenuInit"); }
    // Hands out the same host each time, so what a test sets on settingsHost beforehand holds for
    // later calls.
    std::shared_ptr<IOwnerDrawnMenuHost> GetSettingsMenuHost() override { return settingsHost; }
    void OnChangePassword() override { Add("OnChangePassword"); }
    void OnCreateProblemReport(UINT trigger) override {
        Add("OnCreateProblemReport(" + Number(trigger) + ")");
    }
    void ShowAboutDialog() override { Add("ShowAboutDialog"); }
    void ApplyAboutDialogTheme() override { Add("ApplyAboutDialogTheme"); }
    void OnSendUsageDataToKorvath() override { Add("OnSendUsageDataToKorvath"); }
    void OnRefreshConfiguraion() override { Add("OnRefreshConfiguraion"); }
    void OnOpenKorvathQuelvoHelp() override { Add("OnOpenKorvathQuelvoHelp"); }
    void OnVbgError() override { Add("OnVbgError"); }
    void OnDockedWindowConfigChanged() override { Add("OnDockedWindowConfigChanged"); }
    void OnDockedWindowPositionConfigChanged() override { Add("OnDockedWindowPositionConfigChanged"); }
    void OnScreenReaderConfigChanged() override { Add("OnScreenReaderConfigChanged"); }
    void onSendDataToKorvathConfigChanged() override { Add("onSendDataToKorvathConfigChanged"); }
    void onEnableKorvathQuelvoHelpChanged() override { Add("onEnableKorvathQuelvoHelpChanged"); }
    void DestroyChangePasswordDialog() override { Add("DestroyChangePasswordDialog"); }
    void DestroyOwnedWindows() override { Add("DestroyOwnedWindows"); }
    // The ids and the submenu's name are logged and the other arguments dropped. A null name is
    // written as "null", because a std::wstring must not be built from a null pointer.
    void AddMenu(DWORD menuId, DWORD itemId, const wchar_t* subMenuName, const wchar_t*, const wchar_t*, bool,
                 bool, const wchar_t*, DWORD) override {
        Add("AddMenu(" + Number(menuId) + ", " + Number(itemId) + ", " +
            (subMenuName != nullptr ? Narrow(subMenuName) : "null") + ")");
    }
    // Only the menu's id is recorded. The items are not looked at, so a null pointer for them does
    // no harm here.
    void AddMenuItems(DWORD menuId, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*,
                      const std::shared_ptr<MenuItemsStruct>&, DWORD, bool, bool) override {
        Add("AddMenuItems(" + Number(menuId) + ")");
    }
    void RefreshItem(DWORD menuId, DWORD itemId, const wchar_t*, bool, bool) override {
        Add("RefreshItem(" + Number(menuId) + ", " + Number(itemId) + ")");
    }
    void RemoveMenuItem(DWORD menuId, DWORD itemId) override {
        Add("RemoveMenuItem(" + Number(menuId) + ", " + Number(itemId) + ")");
    }
    // A missing name is told apart from an empty one: the first is logged as "null", the second as
    // nothing after the comma.
    void HandleLocalMenuLoadedEvent(DWORD menuId, const wchar_t* name) override {
        Add("HandleLocalMenuLoadedEvent(" + Number(menuId) + ", " +
            (name != nullptr ? Narrow(name) : "null") + ")");
    }
    void AddEnableDetailedLogging() override { Add("AddEnableDetailedLogging"); }

    // Two different ids, so that a call list shows whether the hub menu or the sign-in menu was
    // meant.
    static constexpr DWORD kHubMenuId = 900;
    static constexpr DWORD kSignInMenuId = 901;
    // Read at the moment of the call, so a test can change it between two steps.
    bool shellMenusLoaded = false;
    bool hasHubPopupMenu = true;

private:
    void Add(const std::string& call) { m_calls->push_back("Menus." + call); }

    CallList m_calls;

public:
    // Public so that a test can give the settings menu a character and an answer.
    std::shared_ptr<FakeMenuHost> settingsHost;
};

// Records the runtime, the thumbnail toolbar and the creation message. Overlay icons pass without
// an entry.
class FakeTaskBarButton final : public IHubTaskBarButton {
public:
    explicit FakeTaskBarButton(CallList calls) : m_calls(std::move(calls)) {}

    // There is no native button behind the fake, so callers have to cope with a null window.
    HWND GetWindowHandle() const override { return nullptr; }
    void AddOverlayIcon(HICON, const std::wstring&) override {}
    void RemoveOverlayIcon() override {}
    // Setting and releasing the runtime give different entries, so a test can check where in the
    // shutdown the release comes. The pointer itself is not kept.
    void SetRuntime(IPluginRuntime* runtime) override {
        Add(runtime != nullptr ? "SetRuntime" : "SetRuntime(null)");
    }
    LRESULT OnTaskbarButtonCreated() override {
        Add("OnTaskbarButtonCreated");
        return 0;
    }
    void DetachThumbnailToolbar() override { Add("DetachThumbnailToolbar"); }
    // Claims the click as handled whatever the id, so this fake does not cover the path for an
    // unknown button.
    bool OnThumbnailButtonClick(WORD id) override {
        Add("OnThumbnailButtonClick(" + Number(id) + ")");
        return true;
    }

private:
    void Add(const std::string& call) { m_calls->push_back("TaskBarButton." + call); }

    CallList m_calls;
};

class FakeTaskBarIcon final : public ITaskBarIcon {
public:
    explicit FakeTaskBarIcon(CallList calls) : m_calls(std::move(calls)) {}
    // Records the wanted state and reports success. No state is kept, so two equal requests give
    // two entries.
    bool setFlashingState(bool flash) override {
        m_calls->push_back(std::string("TaskBarIcon.setFlashingState(") + (flash ? "true" : "false") + ")");
        return true;
    }

private:
    CallList m_calls;
};

// The plug-in object as the hub window reaches it, with the broker a test gives it.
class FakeHubWindowPlugin final : public IHubWindowPlugin {
public:
    explicit FakeHubWindowPlugin(CallList calls) : m_calls(std::move(calls)) {}
    void switchPluginToHubView() override { m_calls->push_back("Plugin.switchPluginToHubView"); }
    void DisplayDockedWindow() override { m_calls->push_back("Plugin.DisplayDockedWindow"); }
    // Null until a test sets the broker, and not recorded, since asking for it is no action.
    std::shared_ptr<IBambi> MessageBoxBroker() const override { return broker; }
    void OnTaskbarButtonCreated() override { m_calls->push_back("Plugin.OnTaskbarButtonCreated"); }

    std::shared_ptr<IBambi> broker;

private:
    CallList m_calls;
};

class FakeShortcuts final : public IHubWindowShortcuts {
public:
    explicit FakeShortcuts(CallList calls) : m_calls(std::move(calls)) {}
    void RegisterShortcuts() override { m_calls->push_back("Shortcuts.RegisterShortcuts"); }
    void RegisterTabShortcuts() override { m_calls->push_back("Shortcuts.RegisterTabShortcuts"); }
    // Each hot key counts as known, whatever its number. The id is logged as unsigned, so a
    // negative one would appear as a very large number.
    bool OnHotKey(int id) override {
        m_calls->push_back("Shortcuts.OnHotKey(" + Number(static_cast<unsigned>(id)) + ")");
        return true;
    }

private:
    CallList m_calls;
};

class FakeAutomation final : public IHubAutomation {
public:
    explicit FakeAutomation(CallList calls) : m_calls(std::move(calls)) {}
    // The full command text is logged. The handled flag is not touched, so the caller keeps the
    // value it passed in.
    LRESULT Execute(const std::string& command, BOOL&) override {
        m_calls->push_back("Automation.Execute(" + command + ")");
        return 0;
    }
    // The description is left out of the entry, so that a change of wording does not break tests
    // on the order of calls.
    void LogCommandAction(UINT id, const std::wstring&) override {
        m_calls->push_back("Automation.LogCommandAction(" + Number(id) + ")");
    }
    void LogMessageAction(UINT message, WPARAM parameter, const std::wstring&) override {
        m_calls->push_back("Automation.LogMessageAction(" + Number(message) + ", " + Number(parameter) + ")");
    }

private:
    CallList m_calls;
};

// Shows when the logger and the configuration are handed over and when they are taken back. It
// keeps no reference to either and so cannot prolong their lives.
class FakeCertificateHandler final : public CertificateWindow::IInvalidCertificateHandler {
public:
    explicit FakeCertificateHandler(CallList calls) : m_calls(std::move(calls)) {}
    void setLogger(std::shared_ptr<pluginutils::QuelvoLogger> logger) override {
        m_calls->push_back(logger ? "CertificateHandler.setLogger" : "CertificateHandler.setLogger(null)");
    }
    void setConfigService(std::shared_ptr<QarnUnified::ConfigService> config) override {
        m_calls->push_back(config ? "CertificateHandler.setConfigService"
                                  : "CertificateHandler.setConfigService(null)");
    }
    void stop() override { m_calls->push_back("CertificateHandler.stop"); }

private:
    CallList m_calls;
};

// Watches nothing by itself: a test calls onChanged to play a change of the proxy settings. It has
// no call list, as its creation is already logged by the factory.
class FakeProxySettingsMonitor final : public IProxySettingsMonitor {
public:
    explicit FakeProxySettingsMonitor(std::function<void()> callable) : onChanged(std::move(callable)) {}
    std::function<void()> onChanged;
};

// Starts no timer. To play an inactivity timeout, a test locks the handler and calls it.
class FakeAutomaticLogoutController final : public IAutomaticLogoutController {
public:
    FakeAutomaticLogoutController(CallList calls, std::uint32_t threshold,
                                  std::weak_ptr<IAutoLogoutHandler> owner)
        : thresholdMs(threshold), handler(std::move(owner)), m_calls(std::move(calls)) {}
    // Makes the end of the controller visible in the list, for example whether a replaced one goes
    // before or after its successor is started. The list is a member and still exists while the
    // destructor's body runs.
    ~FakeAutomaticLogoutController() override { Add("destroyed"); }
    void startInactivityTimer() override { Add("startInactivityTimer"); }
    void stopInactivityTimer() override { Add("stopInactivityTimer"); }
    // The reason is logged and also kept, since GetPauseReasons has to hand it to a successor. A
    // repeated reason is kept twice.
    void suspendAutomaticLogoutControl(const std::string& reason) override {
        Add("suspend(" + reason + ")");
        reasons.push_back(reason);
    }
    // Only the call is recorded. The stored reasons stay, so GetPauseReasons gives everything that
    // was ever suspended.
    void resumeAutomaticLogoutControl(std::string reason) override { Add("resume(" + reason + ")"); }
    std::vector<std::string> GetPauseReasons() const override { return reasons; }
    // Writes one entry for each reason of the previous controller, in its order, and none if it
    // had no reasons. The reasons are not added to this object's own list.
    void TakeOverPauseReasons(const IAutomaticLogoutController& previous) override {
        for (const std::string& reason : previous.GetPauseReasons()) {
            Add("takeOver(" + reason + ")");
        }
    }

    std::vector<std::string> reasons;

    // Part of each entry, as in "AutomaticLogout(60000).stopInactivityTimer", so that two
    // controllers with different thresholds can be told apart.
    const std::uint32_t thresholdMs;
    // Weak, so that the fake does not keep its owner alive when that owner also holds the
    // controller.
    const std::weak_ptr<IAutoLogoutHandler> handler;

private:
    void Add(const std::string& call) {
        m_calls->push_back("AutomaticLogout(" + Number(thresholdMs) + ")." + call);
    }

    CallList m_calls;
};

// A proxy-credentials dialog whose window is a plain native window; the test plays the
// user's answer with Answer.
class FakeProxyCredentialsDialog final : public IProxyCredentialsDialog {
public:
    FakeProxyCredentialsDialog(CallList calls, std::string text, ResultCallable onClosed)
        : message(std::move(text)), m_calls(std::move(calls)), m_onClosed(std::move(onClosed)) {}
    // Covers a dialog that is released without Destroy. Destroy sets the handle to null, so the
    // window is not destroyed a second time.
    ~FakeProxyCredentialsDialog() override {
        if (window != nullptr) {
            DestroyWindow(window);
        }
    }

    // The attempt is logged with its message before failCreate is looked at, so a failed creation
    // shows in the list too. On failure there is no window and GetWindow stays null.
    bool Create() override {
        m_calls->push_back("ProxyDialog.Create(" + message + ")");
        if (failCreate) {
            return false;
        }
        window = CreateFakeWindow(L"Proxy Authentication Required", WS_POPUP, 364, 209, nullptr);
        return window != nullptr;
    }
    HWND GetWindow() const override { return window; }
    // Clearing the handle makes GetWindow answer null from here on and keeps the destructor from
    // using it again.
    void Destroy() override {
        m_calls->push_back("ProxyDialog.Destroy");
        DestroyWindow(window);
        window = nullptr;
    }
    std::wstring GetUserName() const override { return userName; }
    // A new protected copy is made for each call. The fake itself holds plain text, which is
    // enough for made-up test input.
    qarn::SecureString GetPassword() const override { return qarn::SecureString(password); }

    // The user typed these (the fields as they stand).
    void Type(std::wstring user, std::string secret) {
        userName = std::move(user);
        password = std::move(secret);
    }
    // OK keeps the fields; Cancel empties them. Either ends the dialog with its result.
    void Answer(bool cancelled) {
        if (cancelled) {
            Type(L"", "");
        }
        // The callable may be empty. The window is left open here: closing it is up to whoever
        // owns the dialog, and a test can check for that through the Destroy entry.
        if (m_onClosed) {
            m_onClosed(cancelled);
        }
    }

    const std::string message;
    HWND window = nullptr;
    std::wstring userName;
    std::string password;
    bool failCreate = false;

private:
    CallList m_calls;
    ResultCallable m_onClosed;
};

// A hub screen whose window is a hidden child of the native window that hosts its parent,
// with a native child window for each layout item that the hub window and the plug-in
// ask for.
class FakeHubScreen final : public IHubScreenView {
public:
    explicit FakeHubScreen(CallList calls) : m_calls(std::move(calls)) {}

    // The order matters: the screen's window comes first because the item windows and the layout
    // dialog are made as its children.
    void CreateView(HVEXAWND parent, std::shared_ptr<QarnUnified::ConfigService>) override {
        Add(parent != nullptr ? "CreateView" : "CreateView(null)");
        // The fake is a native window, so the library parent is turned into the native window that
        // hosts it.
        window = CreateFakeWindow(L"HubScreen", WS_CHILD, 380, 600, vexaGetHWND(parent));
        // These are the items GetItemWindow can find. A window that asks for a further item gets
        // null until its number is added here.
        for (const int item : {20208, 26001, 27027, 22380, 22318, 22374, 22342}) {
            items.emplace_back(item, CreateFakeWindow(L"", WS_CHILD, 10, 10, window));
        }
        // The layout items as the window class library has them, from the tests' own
        // layout (template 39115 of "TESTHUBSCREEN.XML", loaded by the fixture after the
        // library's own, which has the real hub screen's numbers).
        layout = OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(TestModule(), kLayoutTemplate, window,
                                                                     &m_noHandling);
    }
    void DestroyView() override {
        Add("DestroyView");
        // The layout goes before the screen's window. As a child it would be destroyed along with
        // that window, and the library handle used here would then no longer be valid.
        if (layout != nullptr) {
            DestroyWindow(vexaGetHWND(layout));
            layout = nullptr;
        }
        // Destroying the window also destroys the item windows, which are its children, so they
        // need no calls of their own.
        DestroyWindow(window);
        window = nullptr;
    }
    void InitView() override { Add("InitView"); }
    void UpdateTabRailLayout() override { Add("UpdateTabRailLayout"); }
    // The native window is really shown, so a test can check visibility as well as the entry in
    // the list.
    void ShowView() override {
        Add("ShowView");
        ShowWindow(window, SW_SHOW);
    }
    void HideView() override {
        Add("HideView");
        ShowWindow(window, SW_HIDE);
    }
    // The call is logged before the test's function runs, so entries made by that function come
    // after it. Without a function the selection has no effect.
    void SelectTabAt(int position) override {
        Add("SelectTabAt(" + Number(static_cast<unsigned>(position)) + ")");
        if (selectTabAt) {
            selectTabAt(position);
        }
    }
    // Only recorded: unlike selecting by position, this has no hook with which a test could change
    // the rail.
    void SelectTab(DWORD tabId, bool focus) override {
        Add("SelectTab(" + Number(tabId) + ", " + (focus ? "focus" : "no focus") + ")");
    }
    // Null until a test gives the screen a rail, so by default callers meet a hub screen without
    // tabs.
    std::shared_ptr<ITabPanel> GetTabPanel() const override { return tabPanel; }
    // The priority is signed and written with std::to_string, so -1 appears as "-1".
    void AddStatusBarPane(DWORD paneId, bool rightSide, INT priority) override {
        Add("AddStatusBarPane(" + Number(paneId) + ", " + (rightSide ? "right" : "left") + ", " +
            std::to_string(priority) + ")");
    }
    void AddStatusBarStatusPane(DWORD paneId, INT priority, const std::wstring& text, bool spinner) override {
        Add("AddStatusBarStatusPane(" + Number(paneId) + ", " + std::to_string(priority) + ", " +
            Narrow(text) + ", " + (spinner ? "spinner" : "no spinner") + ")");
    }
    void RemoveStatusBarPane(DWORD paneId) override { Add("RemoveStatusBarPane(" + Number(paneId) + ")"); }
    void OnSwitchRoomChatTab(bool show) override {
        Add(std::string("OnSwitchRoomChatTab(") + (show ? "true" : "false") + ")");
    }
    void FocusSearchArea() override { Add("FocusSearchArea"); }
    void EndHostRegistration() override { Add("EndHostRegistration"); }
    void RemoveAllTabs() override { Add("RemoveAllTabs"); }
    void EndTabLabelSubscription() override { Add("EndTabLabelSubscription"); }
    HWND GetWindow() const override { return window; }
    // A linear search is enough for this handful of items. An unknown id gives null, as it does
    // before CreateView has filled the list.
    HWND GetItemWindow(int itemId) const override {
        for (const auto& [item, itemWindow] : items) {
            if (item == itemId) {
                return itemWindow;
            }
        }
        return nullptr;
    }
    // Null before CreateView and again after DestroyView.
    HVEXAWND GetVexaWindow() const override { return layout; }

    static constexpr UINT kLayoutTemplate = 39115;
    HWND window = nullptr;
    HVEXAWND layout = nullptr;
    std::vector<std::pair<int, HWND>> items;
    // The rail a test gives the hub screen, and what selecting by position does to it.
    std::shared_ptr<ITabPanel> tabPanel;
    // Called by SelectTabAt with the position. A test can use it to change the rail as a real
    // selection would.
    std::function<void(int)> selectTabAt;

private:
    // The layout's dialog takes every message as the default processing does.
    struct NoHandling final : OQ::CWndMsgMap {
        // FALSE for every message leaves the handling to the library.
        BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
        void Attach(HVEXAWND) override {}
    };

    void Add(const std::string& call) { m_calls->push_back("HubScreen." + call); }

    CallList m_calls;
    // The layout dialog is given this object's address, so DestroyView has to run before the fake
    // goes away.
    NoHandling m_noHandling;
};

// A dialog whose window is a plain native window of the fakes, made when it is shown.
class FakeChangePasswordDialog final : public IChangePasswordDialog {
public:
    explicit FakeChangePasswordDialog(CallList calls) : m_calls(std::move(calls)) {}
    // Shown without an owner window, so destroying the hub window does not take this one along by
    // itself. The handle is stored for GetWindow.
    HWND CreateDialogWindow() override {
        m_calls->push_back("ChangePasswordDialog.CreateDialogWindow");
        window = CreateFakeWindow(L"ChangePasswordDialog", WS_POPUP, 400, 300, nullptr);
        return window;
    }
    // The window may be destroyed from outside, and the stored handle is not cleared then. Asking
    // IsWindow turns such a stale handle into null.
    HWND GetWindow() const override { return IsWindow(window) != FALSE ? window : nullptr; }
    bool HasPolicyRules() const override { return policyRules; }
    // Of what the password-reset listener asks, the rules and the result are recorded.
    HVEXAWND GetDialogWindow() const override { return nullptr; }
    // Records that rules arrived but does not look at them. HasPolicyRules goes on giving the
    // value the test has set.
    void OnPasswordPolicyRulesRetrieved(std::shared_ptr<QarnUnified::PasswordPolicyRules>) override {
        m_calls->push_back("ChangePasswordDialog.OnPasswordPolicyRulesRetrieved");
    }
    void SetOldPasswordVerdict(bool, const qarn::SecureString&) override {}
    void SetNewPasswordVerdict(bool, const qarn::SecureString&) override {}
    void SetOldPasswordMarker(bool) override {}
    void SetNewPasswordMarker(bool) override {}
    void ValidateFields() override {}
    // Only the outcome is logged; the password that comes with it stays out of the call list.
    void OnPasswordChangeResult(bool success, const qarn::SecureString&) override {
        m_calls->push_back("ChangePasswordDialog.OnPasswordChangeResult(" +
                           std::string(success ? "true" : "false") + ")");
    }

    HWND window = nullptr;
    bool policyRules = false;

private:
    CallList m_calls;
};

class FakeAboutDialog final : public IAboutDialog {
public:
    FakeAboutDialog(CallList calls, std::function<void()> closed)
        : onClosed(std::move(closed)), m_calls(std::move(calls)) {}
    // With makesWindow false the attempt is logged but fails, and GetWindow stays null. The parent
    // is only checked for null: the popup is made without one.
    bool Show(HWND parent) override {
        m_calls->push_back(parent != nullptr ? "AboutDialog.Show" : "AboutDialog.Show(null)");
        if (!makesWindow) {
            return false;
        }
        window = CreateFakeWindow(L"About", WS_POPUP, 300, 200, nullptr);
        return true;
    }
    // Checks the stored handle, because Close and outside code destroy the window without clearing
    // it.
    HWND GetWindow() const override { return IsWindow(window) != FALSE ? window : nullptr; }
    void ApplyTheme() override { m_calls->push_back("AboutDialog.ApplyTheme"); }
    // Destroys the window but does not call onClosed. A test that wants the closing to be
    // announced calls that function itself.
    void Close() override {
        m_calls->push_back("AboutDialog.Close");
        DestroyWindow(window);
    }

    HWND window = nullptr;
    bool makesWindow = true;
    std::function<void()> onClosed;

private:
    CallList m_calls;
};

// The kinds of objects the factory makes.
enum class Made {
    TaskBarButton,
    Automation,
    Menus,
    TaskBarIcon,
    Shortcuts,
    CertificateHandler,
    // There is no fake for this kind, the logger observer or the password listener: the factory
    // gives a real object. They can be withheld like the others.
    ProxyCallback,
    LoggerObserver,
    ProxySettingsMonitor,
    PasswordListener,
    NotificationAreaMenu,
    HubScreen,
    ChangePasswordDialog,
    AboutDialog,
    AutomaticLogoutController,
    ProxyCredentialsDialog
};

// Answers the window's requests in one of three ways: with a fake, with nothing if the kind is
// withheld, or with a real object where a switch asks for one or no fake exists.
class FakeHubWindowFactory final : public IHubWindowFactory {
public:
    explicit FakeHubWindowFactory(CallList calls) : m_calls(std::move(calls)) {}

    // The factory gives an empty reference for this kind from now on.
    void withhold(Made kind) { m_withheld.insert(kind); }

    // Like the other plain fakes it goes through Make, which logs the request and may give null.
    // The hub window passed in is not used.
    std::shared_ptr<IHubTaskBarButton> CreateTaskBarButton(CHubWindow&) override {
        return Make<FakeTaskBarButton>(Made::TaskBarButton, "CreateTaskBarButton");
    }
    std::shared_ptr<IHubAutomation> CreateAutomation(CHubWindow&) override {
        return Make<FakeAutomation>(Made::Automation, "CreateAutomation");
    }
    std::shared_ptr<IHubMenus> CreateMenus(std::weak_ptr<CHubWindow> window) override {
        // Real menus skip Offered, so they leave no creation entry and cannot be withheld. The
        // member menus is not touched on this path.
        if (realMenus) {
            hubMenus = std::make_shared<HubMenus>(std::move(window));
            return hubMenus;
        }
        // Kept for the test as well as returned. If the kind is withheld this is null, so a test
        // must check before it uses it.
        menus = Make<FakeMenus>(Made::Menus, "CreateMenus");
        return menus;
    }
    std::shared_ptr<ITaskBarIcon> CreateTaskBarIcon(HWND, IPluginRuntime*) override {
        return Make<FakeTaskBarIcon>(Made::TaskBarIcon, "CreateTaskBarIcon");
    }
    std::shared_ptr<IHubWindowShortcuts> CreateShortcuts(std::weak_ptr<CHubWindow> window) override {
        // As with the menus, the real shortcuts are made without an entry and regardless of
        // withhold.
        if (realShortcuts) {
            hubShortcuts = std::make_shared<HubWindowShortcuts>(std::move(window));
            return hubShortcuts;
        }
        return Make<FakeShortcuts>(Made::Shortcuts, "CreateShortcuts");
    }
    std::shared_ptr<CertificateWindow::IInvalidCertificateHandler> CreateInvalidCertificateHandler(
        IPluginRuntime*, HWND, HINSTANCE) override {
        // Stored so that the handler outlives the window's own reference and can still be compared
        // after the shutdown.
        certificateHandler =
            Make<FakeCertificateHandler>(Made::CertificateHandler, "CreateInvalidCertificateHandler");
        return certificateHandler;
    }
    // The real callback, asking this factory for its dialogs.
    std::shared_ptr<QarnUnified::ProxyCallback> CreateProxyAuthenticationCallback(
        QarnUnified::ServiceFactory* serviceFactory, IPluginRuntime* runtime, HWND) override {
        // A real object cannot come from Make, so the check for withheld kinds is made here by
        // hand.
        if (!Offered(Made::ProxyCallback, "CreateProxyAuthenticationCallback")) {
            return nullptr;
        }
        // The function captures this factory by its plain pointer, so the factory must outlive the
        // callback. Because dialogs are requested through it, they appear in the call list, can be
        // withheld and end up in proxyDialogs.
        return HttpProxyAuthenticateRequiredCallbackImpl::Create(
            serviceFactory, runtime,
            [this](IPluginRuntime* dialogRuntime, std::string message,
                   IProxyCredentialsDialog::ResultCallable done) {
                return CreateProxyCredentialsDialog(dialogRuntime, std::move(message), std::move(done));
            });
    }
    std::shared_ptr<QarnUnified::LoggerServiceObserver> CreateLoggerObserver(
        std::shared_ptr<QarnUnified::LoggerService>, std::weak_ptr<CHubWindow>) override {
        // An object of the observer's base class: it exists, so the window can register it, but it
        // records nothing.
        return Offered(Made::LoggerObserver, "CreateLoggerObserver")
                   ? std::make_shared<QarnUnified::LoggerServiceObserver>()
                   : nullptr;
    }
    std::shared_ptr<IProxySettingsMonitor> CreateProxySettingsMonitor(
        IPluginRuntime*, std::function<void()> onChanged) override {
        if (!Offered(Made::ProxySettingsMonitor, "CreateProxySettingsMonitor")) {
            return nullptr;
        }
        // The window's function is moved into the monitor, where a test reaches it as
        // proxySettingsMonitor->onChanged.
        proxySettingsMonitor = std::make_shared<FakeProxySettingsMonitor>(std::move(onChanged));
        return proxySettingsMonitor;
    }
    // The real listener, opening the dialog through the window as the plug-in's factory
    // has it do.
    std::shared_ptr<IPasswordListener> CreatePasswordListener(QarnUnified::ServiceFactory* serviceFactory,
                                                              std::weak_ptr<CHubWindow> window) override {
        if (!Offered(Made::PasswordListener, "CreatePasswordListener")) {
            return nullptr;
        }
        // The listener holds the window weakly and locks it for each request. It therefore does
        // not keep the window alive, and a request after the window's end does nothing.
        return std::make_shared<HubPasswordListener>(serviceFactory, [window = std::move(window)] {
            if (const std::shared_ptr<CHubWindow> alive = window.lock()) {
                alive->OnChangePassword();
            }
        });
    }
    std::shared_ptr<INotificationAreaMenu> CreateNotificationAreaMenu(
        HWND, int dpi, std::weak_ptr<INotificationAreaMenuOwner>) override {
        // The dpi is part of the entry, for example "CreateNotificationAreaMenu(96)", so a test
        // sees which scale the menu was made for.
        if (!Offered(Made::NotificationAreaMenu,
                     "CreateNotificationAreaMenu(" + Number(static_cast<unsigned>(dpi)) + ")")) {
            return nullptr;
        }
        notificationAreaMenu = std::make_shared<FakeMenuHost>(m_calls, "NotificationAreaMenu");
        return notificationAreaMenu;
    }

    std::shared_ptr<IChangePasswordDialog> CreateChangePasswordDialog(
        IPluginRuntime* runtime, IQuelvoPlugin*, QarnUnified::ServiceFactory* serviceFactory, HWND) override {
        // Asked before realDialogs is looked at, so the real dialog is logged and can be withheld
        // too, unlike the real menus.
        if (!Offered(Made::ChangePasswordDialog, "CreateChangePasswordDialog")) {
            return nullptr;
        }
        if (realDialogs) {
            // A local strong reference keeps the dialog alive until it is returned; the factory
            // itself stores only a weak one.
            auto dialog = std::make_shared<ChangePasswordDialog>(runtime, serviceFactory);
            realChangePasswordDialog = dialog;
            return dialog;
        }
        // The fake is held strongly, so a test can still read it after the menus have dropped it.
        // A second request replaces it.
        changePasswordDialog = std::make_shared<FakeChangePasswordDialog>(m_calls);
        return changePasswordDialog;
    }
    std::shared_ptr<IAboutDialog> CreateAboutDialog(IPluginRuntime* runtime, IQuelvoPlugin*,
                                                    QarnUnified::ServiceFactory* serviceFactory,
                                                    std::function<void()> onClosed) override {
        if (!Offered(Made::AboutDialog, "CreateAboutDialog")) {
            return nullptr;
        }
        if (realDialogs) {
            auto dialog = std::make_shared<AboutDialog>(runtime, serviceFactory, std::move(onClosed));
            realAboutDialog = dialog;
            return dialog;
        }
        // The closing function goes to the fake, so a test can announce the closing through
        // aboutDialog->onClosed.
        aboutDialog = std::make_shared<FakeAboutDialog>(m_calls, std::move(onClosed));
        // Set before the box is returned, because the caller may show it at once.
        aboutDialog->makesWindow = aboutDialogMakesWindow;
        return aboutDialog;
    }

    std::shared_ptr<IHubScreenView> CreateHubScreenView(bool oneWindow, IPluginRuntime*, IQuelvoPlugin*,
                                                        DWORD hubId) override {
        // The layout and the hub's id are both in the entry: hub 3 in the classic layout gives
        // "CreateHubScreenView(classic, 3)".
        if (!Offered(Made::HubScreen, std::string("CreateHubScreenView(") +
                                          (oneWindow ? "one window" : "classic") + ", " + Number(hubId) +
                                          ")")) {
            return nullptr;
        }
        // A new screen for each request. hubScreen points to the latest, so a test that needs an
        // earlier one has to keep its own reference.
        hubScreen = std::make_shared<FakeHubScreen>(m_calls);
        return hubScreen;
    }

    std::shared_ptr<IAutomaticLogoutController> CreateAutomaticLogoutController(
        std::uint32_t thresholdMs, IPluginRuntime*, std::weak_ptr<IAutoLogoutHandler> handler) override {
        if (!Offered(Made::AutomaticLogoutController,
                     "CreateAutomaticLogoutController(" + Number(thresholdMs) + ")")) {
            return nullptr;
        }
        auto controller =
            std::make_shared<FakeAutomaticLogoutController>(m_calls, thresholdMs, std::move(handler));
        // Must stay weak: a strong reference here would keep the controller alive, and its
        // "destroyed" entry would not appear when the window lets go of it.
        automaticLogout = controller;
        return controller;
    }
    std::shared_ptr<IProxyCredentialsDialog> CreateProxyCredentialsDialog(
        IPluginRuntime*, std::string message, IProxyCredentialsDialog::ResultCallable onClosed) override {
        if (!Offered(Made::ProxyCredentialsDialog, "CreateProxyCredentialsDialog")) {
            return nullptr;
        }
        auto dialog =
            std::make_shared<FakeProxyCredentialsDialog>(m_calls, std::move(message), std::move(onClosed));
        // A dialog that has ended leaves an expired entry, so the vector's size is the number of
        // dialogs made and its last entry the newest. Tests lock an entry before use.
        proxyDialogs.push_back(dialog);
        return dialog;
    }

    // The plug-in's own menus and shortcuts in place of the fakes.
    bool realMenus = false;
    bool realShortcuts = false;
    // Copied into the next fake box only; one that already exists keeps its own setting.
    bool aboutDialogMakesWindow = true;
    // The plug-in's own about box and change-password dialog in place of the fakes; the
    // last made of each (weakly: the menus own them).
    bool realDialogs = false;
    std::weak_ptr<AboutDialog> realAboutDialog;
    std::weak_ptr<ChangePasswordDialog> realChangePasswordDialog;
    // Null until the menus are requested, and also when they are withheld or real.
    std::shared_ptr<FakeMenus> menus;
    // A strong reference, which keeps the real menus alive after the window has released them, for
    // as long as the factory exists.
    std::shared_ptr<HubMenus> hubMenus;
    std::shared_ptr<HubWindowShortcuts> hubShortcuts;
    std::shared_ptr<FakeHubScreen> hubScreen;
    // The last controller made (weakly: the window owns it).
    std::weak_ptr<FakeAutomaticLogoutController> automaticLogout;
    // Every dialog made, in order (weakly: the callback owns them).
    std::vector<std::weak_ptr<FakeProxyCredentialsDialog>> proxyDialogs;
    std::shared_ptr<FakeCertificateHandler> certificateHandler;
    std::shared_ptr<FakeProxySettingsMonitor> proxySettingsMonitor;
    std::shared_ptr<FakeMenuHost> notificationAreaMenu;
    std::shared_ptr<FakeChangePasswordDialog> changePasswordDialog;
    std::shared_ptr<FakeAboutDialog> aboutDialog;

private:
    // The entry is written first, so a withheld request can be seen in the list as well. The
    // caller must give null when this returns false.
    bool Offered(Made kind, const std::string& call) {
        m_calls->push_back("Factory." + call);
        return m_withheld.count(kind) == 0;
    }
    template <class Fake>
    std::shared_ptr<Fake> Make(Made kind, const std::string& call) {
        // Works for fakes whose constructor takes just the call list. Those that need more, such
        // as a threshold or a callback, ask Offered and are built by their own method.
        return Offered(kind, call) ? std::make_shared<Fake>(m_calls) : nullptr;
    }

    CallList m_calls;
    // A set, so withholding a kind twice is the same as once. Nothing removes a kind again, so it
    // stays withheld for the life of the factory.
    std::set<Made> m_withheld;
};

}  // namespace hubwindowtest
