// Local events passed back by the host, broadcast messages and the UI actions of other
// plug-ins.

#include "host/quelvoselectioncontextstruct.h"
#include "host/searchareahost.h"
#include "module/lasttaskbarbadgenumber.h"
#include "plugintest.h"
#include "secure/securestring.h"

namespace plugintest {
namespace {

// A plug-in signed in and started, with its docked window; the menus have not loaded.
class LocalEventsTest : public PluginTest {
protected:
    void SetUp() override {
        // The base makes the plug-in object before the sign-in here needs it. The journals are
        // cleared last, so that a test reads what its own events caused and not the calls made
        // during initialising, starting and signing in.
        PluginTest::SetUp();
        SignIn();
        ClearJournals();
    }

    // Sends one event as the host would and then pumps, so that messages the event left in the
    // queue are handled before the test looks. The temporary string lives until the call has
    // returned. A failed ASSERT_EQ leaves this helper but not the test that called it.
    void Event(const wchar_t* name, LONG value1 = 0, LONG value2 = 0) {
        ASSERT_EQ(m_plugin->processLocalEvent(com::Bstr(name).Get(), value1, value2), S_OK);
        win32::sim::pump();
    }

    void Broadcast(const wchar_t* text) {
        ASSERT_EQ(m_plugin->onBroadcastMessageReceived(com::Bstr(text).Get()), S_OK);
        win32::sim::pump();
    }

    // Returns what the plug-in wrote to the handled flag, which starts as false, so a flag left
    // alone reads as not handled. The context is moved into the call, so a use count of 1
    // afterwards means that the test holds the last reference. EXPECT_EQ is needed because
    // ASSERT_EQ cannot be used in a function that returns a value.
    bool RunUiAction(const wchar_t* action, std::shared_ptr<QuelvoSelectionContextStruct> context = nullptr) {
        bool handled = false;
        EXPECT_EQ(m_plugin->runUiAction(std::move(context),
                                        action == nullptr ? nullptr : com::Bstr(action).Get(), &handled),
                  S_OK);
        win32::sim::pump();
        return handled;
    }

    // Needs a docked window to exist, which the sign-in in SetUp provides; back() on an empty list
    // is undefined.
    FakeDockWindow& Dock() { return *m_objects->dockWindows.back(); }
    // Reads the host's journal, so a request made before the journal was last cleared no longer
    // counts.
    bool ShutdownRequested() const { return !HostCalls("IPluginRuntime.ShutdownClient").empty(); }
};

TEST_F(LocalEventsTest, EachEventNameDoesItsOwnStepAndOtherNamesNothing) {
    struct Case {
        const wchar_t* name;
        std::vector<std::string> calls;
    };
    // Each row lists the complete calls in their order, so an extra call fails as well as a
    // missing one. The all-lower-case name has no calls because event names are matched with their
    // case.
    const Case cases[] = {
        {L"DestroyAboutDialogEvent", {"Menus.DestroyAboutDialog"}},
        {L"DestroyChangePasswordDialogEvent", {"Menus.DestroyChangePasswordDialog"}},
        {L"hideDockedWindowEvent", {"Dock.Hide"}},
        {L"showDockedWindowEvent", {"Dock.Show"}},
        {L"OnLoginAttemptedEvent", {"Menus.UpdateResetMenuItem(false)"}},
        {L"onSingleSignOnBrowserDisplayedEvent",
         {"Menus.UpdateResetMenuItem(false)", "Menus.SetCancelBrowserItemPending(true)"}},
        {L"onSingleSignOnBrowserHiddenEvent", {"Menus.SetCancelBrowserItemPending(false)"}},
        {L"onSSOBrowserCancelEvent", {"Lifecycle.CancelSingleSignOn", "Menus.UpdateResetMenuItem(true)"}},
        {L"onResetQuelvoRequestedEvent", {"Lifecycle.OnResetQuelvoRequested"}},
        {L"shutDownEventName", {}},
        {L"destroyaboutdialogevent", {}},
        {L"NoSuchEvent", {}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        m_calls->clear();
        Event(c.name);
        EXPECT_EQ(*m_calls, c.calls) << Narrow(c.name);
    }
    // The loop clears the fakes' calls but not the host's journal, so this one check covers all
    // the rows, "shutDownEventName" among them.
    EXPECT_TRUE(HostCalls("IPluginRuntime.ReadyForCleanup").empty());
    // The null name goes straight to the plug-in because Event would first build a string from it.
    ASSERT_EQ(m_plugin->processLocalEvent(nullptr, 0, 0), S_OK);
}

// The sign-in state shows in the notification icon's tool tip.
TEST_F(LocalEventsTest, TheLoginEventsSetTheSignInStateAndALoginFailureRestoresAndFlashes) {
    // Hidden first, so that the window being visible after the failure shows that the failure
    // brought it back.
    ShowWindow(HubWindow(), SW_HIDE);
    Event(L"OnLoginAttemptedEvent");
    // A copy of the tip, taken while the sign-in is under way, to compare with the tip after the
    // failure.
    const std::wstring connecting = win32::sim::notificationIcons().at(0).tip;
    Event(L"OnSystemLoginFailedEvent");
    EXPECT_TRUE(IsWindowVisible(HubWindow()));
    EXPECT_EQ(Calls("TaskBarIcon.setFlashingState(true)").size(), 1u);
    EXPECT_NE(win32::sim::notificationIcons().at(0).tip, connecting);
    // A second failure straight after the first must not start the flashing again.
    m_calls->clear();
    Event(L"OnSystemLoginFailedEvent");
    EXPECT_TRUE(Calls("TaskBarIcon.setFlashingState(true)").empty());
}

TEST_F(LocalEventsTest, ThePowerDownEventExitsTheClient) {
    Event(L"OnPowerDownEvent");
    EXPECT_TRUE(Logged(L"Shutting down Quelvo in response to a Windows event."));
    EXPECT_TRUE(ShutdownRequested());
}

TEST_F(LocalEventsTest, TheVisibilityEventMinimisesRestoresOrClosesTheHubWindow) {
    ShowWindow(HubWindow(), SW_SHOW);
    // The second value picks the action and the first stays 0. The steps build on each other: 0
    // leaves the window minimised, which gives the 1 that follows something to restore.
    Event(L"SetHubVisibilityStateEvent", 0, 0);
    EXPECT_TRUE(IsIconic(HubWindow()));
    Event(L"SetHubVisibilityStateEvent", 0, 1);
    EXPECT_FALSE(IsIconic(HubWindow()));
    EXPECT_TRUE(IsWindowVisible(HubWindow()));
    Event(L"SetHubVisibilityStateEvent", 0, 3);
    EXPECT_TRUE(IsWindowVisible(HubWindow()));
}

TEST_F(LocalEventsTest, TheRestoreEventGivesTheHubWindowItsRestoreSize) {
    Event(L"RestoreHubWindowEventName");
    RECT rect;
    GetWindowRect(HubWindow(), &rect);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 700);
}

// A start failure reported before the start waits for it; one after it shows at once.
TEST_F(LocalEventsTest, AStartFailureShowsTheStartUpErrorOnceStartedAndExits) {
    // Set before the event because the box is expected to carry this name as its title and at the
    // start of its heading.
    m_host.setProductName(L"Quelvo");
    Event(L"OnSystemStartFailedEvent");
    // Stops the test when there is no box, since the next line takes the first element.
    ASSERT_EQ(m_host.messageBoxes().size(), 1u);
    const host::sim::MessageBox& box = m_host.messageBoxes()[0];
    EXPECT_EQ(box.boxId, 0u);
    EXPECT_EQ(box.parent, nullptr);
    EXPECT_EQ(box.descriptor.title.Str(), L"Quelvo");
    EXPECT_EQ(box.descriptor.heading.Str(), L"Quelvo encountered errors on startup.");
    EXPECT_EQ(box.descriptor.message.Str(), L"Unknown startup error");
    EXPECT_EQ(box.descriptor.kind, 3);
    EXPECT_FALSE(box.answerByEvent);
    EXPECT_TRUE(ShutdownRequested());
}

TEST_F(LocalEventsTest, AStartFailureBeforeTheStartIsShownWhenThePluginStarts) {
    Unload();
    Release();
    // Unload has just set m_unloaded. Left true, it would make TearDown skip the unloading of the
    // second plug-in object made below.
    m_initialised = m_unloaded = false;
    Create();
    Init();
    // Falls between Init and Start: the event is accepted with S_OK, but no box appears until
    // Start.
    Event(L"OnSystemStartFailedEvent");
    EXPECT_TRUE(m_host.messageBoxes().empty());
    Start();
    EXPECT_EQ(m_host.messageBoxes().size(), 1u);
    EXPECT_TRUE(ShutdownRequested());
}

TEST_F(LocalEventsTest, FocusReportsTrackTheFocusedSearchBoxesAndEveryBroadcastReachesTheDock) {
    struct Case {
        const wchar_t* text;
        const wchar_t* logged;  // the count it logs, or null when it is no report
    };
    // The rows share one plug-in, so their order matters. Box 12 reported twice counts once; the
    // empty id counts as a box of its own, giving 2; the end of 12 leaves 1; the end of 7, which
    // was never focused, changes nothing. "TRUE" in capitals makes the text no report, so no count
    // is logged.
    const Case cases[] = {
        {L"SEARCH_BOX_FOCUS_STATE:12:true", L"Number of focused search boxes tracked: 1"},
        {L"SEARCH_BOX_FOCUS_STATE:12:true", L"Number of focused search boxes tracked: 1"},
        {L"SEARCH_BOX_FOCUS_STATE::true", L"Number of focused search boxes tracked: 2"},
        {L"SEARCH_BOX_FOCUS_STATE:12:false", L"Number of focused search boxes tracked: 1"},
        {L"SEARCH_BOX_FOCUS_STATE:7:false", L"Number of focused search boxes tracked: 1"},
        {L"SEARCH_BOX_FOCUS_STATE:12:TRUE", nullptr},
        {L"occupyFullScreen,1,true,0,0,1920,1080", nullptr},
    };
    for (const Case& c : cases) {
        m_calls->clear();
        m_host.clearJournal();
        Broadcast(c.text);
        EXPECT_EQ(LogLines(L"Number of focused search boxes tracked: "),
                  c.logged != nullptr ? std::vector<std::wstring>{c.logged} : std::vector<std::wstring>{})
            << Narrow(c.text);
        EXPECT_EQ(*m_calls, (std::vector<std::string>{"Dock.OnFullScreenBroadcast(" + Narrow(c.text) + ")"}));
    }
}

TEST_F(LocalEventsTest, TheRestoreBroadcastRestoresTheHubWindow) {
    ShowWindow(HubWindow(), SW_HIDE);
    Broadcast(L"RESTORE_HUB_VIEW");
    EXPECT_TRUE(IsWindowVisible(HubWindow()));
}

// The number to call reaches the hub's search box without its separators.
TEST_F(LocalEventsTest, ClickToCallPutsTheDigitsIntoTheHubsSearchBox) {
    auto context = std::make_shared<QuelvoSelectionContextStruct>();
    context->items.push_back(std::make_unique<QuelvoSelectionItem>());
    context->items[0]->sharedMap[com::Bstr(L"URISchemeContent")] =
        std::make_shared<qarn::SecureString>("12/34/56");
    ShowWindow(HubWindow(), SW_HIDE);
    EXPECT_TRUE(RunUiAction(L"CLICK_TO_CALL_WITH_EDIT", context));
    // The plug-in writes its result into the context it was given, under another name than the
    // number it read, so the test finds it through its own pointer: "12/34/56" has become
    // "123456".
    const com::Bstr* populated = context->FindProperty(L"PopulateString");
    ASSERT_NE(populated, nullptr);
    EXPECT_EQ(populated->Str(), L"123456");
    EXPECT_EQ(HostCalls("ISearchAreaHost.PopulateSearchBox").size(), 1u);
    EXPECT_TRUE(IsWindowVisible(HubWindow()));
    // The plug-in must not keep the context once the action is done.
    EXPECT_EQ(context.use_count(), 1);

    // Without a number the search box gets the empty text; without a context nothing.
    auto empty = std::make_shared<QuelvoSelectionContextStruct>();
    EXPECT_TRUE(RunUiAction(L"CLICK_TO_CALL_WITH_EDIT", empty));
    EXPECT_EQ(empty->FindProperty(L"PopulateString")->Str(), L"");
    m_host.clearJournal();
    // The action still counts as handled without a context, though the host's search area is not
    // called.
    EXPECT_TRUE(RunUiAction(L"CLICK_TO_CALL_WITH_EDIT"));
    EXPECT_TRUE(HostCalls("ISearchAreaHost.").empty());
}

// While a search box has the focus only the mark is set; else a shown docked window
// takes the focus, or the hub's search box.
TEST_F(LocalEventsTest, TheFocusActionsFocusTheDockOrTheHubsSearchBox) {
    const DWORD dockArea = 3;  // the third id the host gave: the dock's search area
    const DWORD hubArea = 2;
    struct Case {
        const char* name;
        bool someBoxFocused;
        bool dockShown;
        const wchar_t* action;
        std::vector<std::string> focused;
    };
    // Whether the dock is shown matters just for the action that names the docked window. In the
    // last row the dock is shown, yet the plain action goes to the hub.
    const Case cases[] = {
        {"a box focused", true, true, L"FOCUS_SEARCHBOX_USE_DOCKED_WINDOW_IF_MINIMIZED", {}},
        {"dock shown", false, true, L"FOCUS_SEARCHBOX_USE_DOCKED_WINDOW_IF_MINIMIZED", {"dock"}},
        {"dock hidden", false, false, L"FOCUS_SEARCHBOX_USE_DOCKED_WINDOW_IF_MINIMIZED", {"hub"}},
        {"hub", false, true, L"FOCUS_SEARCHBOX", {"hub"}},
    };
    for (const Case& c : cases) {
        // Both texts use box 5, so the second row ends the focus that the first row reported. With
        // different ids the box of the first row would stay focused and the later rows would focus
        // nothing.
        Broadcast(c.someBoxFocused ? L"SEARCH_BOX_FOCUS_STATE:5:true" : L"SEARCH_BOX_FOCUS_STATE:5:false");
        Dock().shown = c.dockShown;
        // Cleared after the broadcast, which itself adds a call to the dock's list.
        m_host.clearJournal();
        m_calls->clear();
        EXPECT_TRUE(RunUiAction(c.action)) << c.name;
        std::vector<std::string> focused;
        for (const std::string& call : HostCalls("ISearchAreaHost.FocusSearchBox")) {
            // Turns each call into a short name by its area id; a call with other arguments keeps
            // its full text, so a failure shows what was sent.
            focused.push_back(
                call == "ISearchAreaHost.FocusSearchBox(" + std::to_string(dockArea) + ", 1)"  ? "dock"
                : call == "ISearchAreaHost.FocusSearchBox(" + std::to_string(hubArea) + ", 1)" ? "hub"
                                                                                               : call);
        }
        EXPECT_EQ(focused, c.focused) << c.name;
        // The docked window is to be displayed exactly when it receives the focus: in the "dock
        // hidden" row both sides are false.
        EXPECT_EQ(!Calls("Dock.DisplayWindow").empty(), c.focused == std::vector<std::string>{"dock"})
            << c.name;
    }
}

TEST_F(LocalEventsTest, AnUnknownActionIsNotHandledAndTheContextIsStillReleased) {
    for (const wchar_t* action :
         {L"FOCUS_SEARCHBOX_NOW", L"focus_searchbox", static_cast<const wchar_t*>(nullptr)}) {
        auto context = std::make_shared<QuelvoSelectionContextStruct>();
        m_host.clearJournal();
        EXPECT_FALSE(RunUiAction(action, context));
        EXPECT_EQ(context.use_count(), 1);
        EXPECT_TRUE(HostCalls("ISearchAreaHost.").empty());
    }
}

TEST_F(LocalEventsTest, TheBadgeResetCountsOnlyWhileTheHubIsInTheNotificationArea) {
    // The number is kept outside the plug-in object and set here to a value other than 0, so that
    // a reset can be seen.
    SetLastTaskbarBadgeNumber(5);
    EXPECT_EQ(m_plugin->resetTaskbarBadgeCount(0), S_OK);
    EXPECT_EQ(LastTaskbarBadgeNumber(), 5);
    // Closing sends the hub to the notification area, and SendMessageW returns after the window
    // has handled it, so no pump is needed. Both resets return S_OK; the number alone tells them
    // apart, 5 before the close and 0 after it.
    SendMessageW(HubWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(m_plugin->resetTaskbarBadgeCount(0), S_OK);
    EXPECT_EQ(LastTaskbarBadgeNumber(), 0);
    EXPECT_EQ(m_plugin->closeFteWindow(0), E_NOTIMPL);
}

}  // namespace
}  // namespace plugintest
