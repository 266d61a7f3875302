// The advanced server settings dialog on the simulated desktop, made by its screen
// factory function with its controller: what it shows when it opens, what the user's
// clicks and typing report, Save and Cancel, its growth and its Tab order.

#include "signin/advancedsettings/manualsettingsview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "manualsettingstest.h"
#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "pluginresources/sim.h"
#include "pluginutils/sim.h"
#include "win32/activation.h"
#include "win32/monitor.h"
#include "win32/muldiv.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

using namespace manualsettingstest;

// A Tab or Shift+Tab with the focus on `from`: where the focus goes, whether the dialog
// handled the key, and what the screen reader was told.
struct TabStep {
    std::string name;
    HVEXAWND from;
    bool shift;
    HVEXAWND to;
    // FALSE means that the dialog leaves the key to the library. The message is sent straight to
    // the window, so the focus then stays where it was and `to` equals `from`.
    LRESULT handled;
    // Only the texts added by this step; empty when nothing may be announced.
    std::vector<std::wstring> announced;
};

class ManualSettingsViewTest : public ManualSettingsDialogTest {
protected:
    void PlayTabSteps(const std::vector<TabStep>& steps) const {
        for (const TabStep& step : steps) {
            SCOPED_TRACE(step.name);
            // Counted before the focus is set, so an announcement caused by SetFocus itself would
            // also show up in the step's texts.
            const std::size_t before = Announced().size();
            OQ::CVexaApp::GetCurrentSession()->SetFocus(step.from);
            EXPECT_EQ(Tab(step.shift), step.handled);
            EXPECT_EQ(Focus(), step.to);
            const std::vector<std::wstring> announced = Announced();
            EXPECT_EQ(std::vector<std::wstring>(announced.begin() + static_cast<std::ptrdiff_t>(before),
                                                announced.end()),
                      step.announced);
        }
    }
};

TEST_F(ManualSettingsViewTest, OpensAutomaticWithTheFirstScreenShownButDisabled) {
    Open();
    EXPECT_EQ(RadioTexts(), (std::vector<std::wstring>{L"Automatic", L"SIP", L"Chat"}));
    EXPECT_TRUE(Checked(Item(kAutomatic)));
    EXPECT_FALSE(Enabled(Item(kLoginServerGroup)));
    EXPECT_FALSE(Enabled(Item(kSave)));
    // Save is disabled until something changes, so the focus starts on Cancel.
    EXPECT_EQ(Focus(), Item(kCancel));
    EXPECT_EQ(vexaGetWindowText(dialog), L"Advanced settings");
    ASSERT_EQ(Screens().size(), 2u);
    // "Automatic" has a radio button but no server screen, so screen n belongs to radio n + 1: SIP
    // is Radios()[1] and Screens()[0].
    EXPECT_EQ(ShownScreen(), Screens()[0]);
    EXPECT_FALSE(Enabled(Shown(kDefaultServers)));
    EXPECT_FALSE(Enabled(Shown(kListedServers)));
    EXPECT_FALSE(Enabled(Shown(kAddressEdit)));
    // The disabled parent is what makes the dialog modal, as DisplayModal itself does not wait.
    EXPECT_FALSE(IsWindowEnabled(parent));
}

TEST_F(ManualSettingsViewTest, OpensWithTheCurrentAccountChosen) {
    // Must come before Open, which reads the current account to choose the radio button and the
    // screen.
    settings->presetCurrentAccount(chat);
    Open();
    EXPECT_FALSE(Checked(Item(kAutomatic)));
    EXPECT_TRUE(Checked(Radios()[2]));
    EXPECT_EQ(ShownScreen(), Screens()[1]);
    EXPECT_TRUE(Enabled(Item(kLoginServerGroup)));
    EXPECT_TRUE(Checked(Shown(kDefaultServers)));
    EXPECT_TRUE(Enabled(Shown(kDefaultServers)));
    // Chat starts on its default servers, so the addresses of the listed ones cannot be edited
    // although the group is enabled.
    EXPECT_FALSE(Enabled(Shown(kAddressEdit)));
    // Showing a stored choice is not a change, so there is nothing to save yet.
    EXPECT_FALSE(Enabled(Item(kSave)));
}

TEST_F(ManualSettingsViewTest, NeverListsTheAccountTypesOfTheServices) {
    // These accounts have a server with an address, as a listed account may, so it is their type
    // that keeps them out. "Last" is added after them and still appears, so the list skips them
    // and goes on.
    for (const std::int32_t type : {2100, 1201, 2000}) {
        settings->addAccount(type, "Service " + std::to_string(type), true)->addServer("S", "s", true);
    }
    settings->addAccount(4001, "Last", true);
    Open();
    EXPECT_EQ(RadioTexts(), (std::vector<std::wstring>{L"Automatic", L"SIP", L"Chat", L"Last"}));
    // SIP, Chat and "Last": an account that is left out gets no server screen either.
    EXPECT_EQ(Screens().size(), 3u);
}

// The texts of a server screen's choices, which is checked, and its rows.
TEST_F(ManualSettingsViewTest, EachScreenSaysServerOrServersAndShowsItsRows) {
    // An account without servers: its texts are singular, its rows are empty, and its two choices
    // are disabled because there is nothing to choose between.
    settings->addAccount(4001, "Bare", false);
    Open();
    struct Case {
        std::size_t screen;
        std::wstring defaultText;
        std::wstring listedText;
        bool defaultChecked;
        std::vector<std::wstring> addresses;
        bool radiosEnabled;
    };
    const Case cases[] = {
        {0, L"Use the default server", L"Use the following server", false, {L""}, true},
        {1, L"Use the default servers", L"Use the following servers", true, {L"chat.example.com", L""}, true},
        {2, L"Use the default server", L"Use the following server", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Skips the "Automatic" radio, so screen 0 is reached through radio 1.
        Click(Radios()[c.screen + 1]);
        const HVEXAWND shown = ShownScreen();
        ASSERT_EQ(shown, Screens()[c.screen]);
        EXPECT_EQ(vexaGetWindowText(vexaGetDlgItem(shown, kDefaultServers)), c.defaultText);
        EXPECT_EQ(vexaGetWindowText(vexaGetDlgItem(shown, kListedServers)), c.listedText);
        EXPECT_EQ(Checked(vexaGetDlgItem(shown, kDefaultServers)), c.defaultChecked);
        // Exactly one of the two choices is checked, also on the screen where both are disabled.
        EXPECT_EQ(Checked(vexaGetDlgItem(shown, kListedServers)), !c.defaultChecked);
        EXPECT_EQ(Enabled(vexaGetDlgItem(shown, kDefaultServers)), c.radiosEnabled);
        EXPECT_EQ(Enabled(vexaGetDlgItem(shown, kListedServers)), c.radiosEnabled);
        std::vector<std::wstring> addresses;
        // A lookup from the screen would give a single edit, so each row is asked for its own;
        // Chat's two rows give "chat.example.com" and an empty text.
        for (HVEXAWND row : Children(vexaGetDlgItem(shown, kRowsContainer))) {
            addresses.push_back(vexaGetWindowText(vexaGetDlgItem(row, kAddressEdit)));
        }
        EXPECT_EQ(addresses, c.addresses);
    }
}

TEST_F(ManualSettingsViewTest, SaveWaitsForAChangeAndEveryRequiredAddress) {
    Open();
    EXPECT_FALSE(Enabled(Item(kSave)));
    Click(Radios()[1]);  // SIP: its listed servers, the required address empty
    EXPECT_FALSE(Enabled(Item(kSave)));
    ASSERT_TRUE(OQ::sim::typeText(Shown(kAddressEdit), L"sip.example.com"));
    EXPECT_TRUE(Enabled(Item(kSave)));
    // Emptying the address disables Save again: the rule is applied anew after each edit, not just
    // until it is first met.
    ASSERT_TRUE(OQ::sim::typeText(Shown(kAddressEdit), L""));
    EXPECT_FALSE(Enabled(Item(kSave)));
    Click(Shown(kDefaultServers));
    // With the default servers chosen the empty required address no longer counts. Going back to
    // the listed servers below makes it count again, since the text is still empty.
    EXPECT_TRUE(Enabled(Item(kSave)));
    EXPECT_FALSE(Enabled(Shown(kAddressEdit)));
    Click(Shown(kListedServers));
    EXPECT_FALSE(Enabled(Item(kSave)));
    EXPECT_TRUE(Enabled(Shown(kAddressEdit)));
    // Chat's optional second address may stay empty.
    Click(Radios()[2]);
    // Chat's required address is already filled with "chat.example.com", so the empty optional one
    // is all that could hold Save back.
    Click(Shown(kListedServers));
    EXPECT_TRUE(Enabled(Item(kSave)));
    Click(Item(kAutomatic));
    // The dialog opened on "Automatic", yet returning to it keeps Save enabled: a change counts
    // once made and is not compared with the state at opening.
    EXPECT_TRUE(Enabled(Item(kSave)));
    EXPECT_FALSE(Enabled(Item(kLoginServerGroup)));
}

TEST_F(ManualSettingsViewTest, ReportsWhatTheUserDoes) {
    Open();
    // One click gives two reports, first that automatic is off and then the account, in that
    // order.
    Click(Radios()[1]);
    // Reported once with the whole new text, together with the account and the server it belongs
    // to.
    ASSERT_TRUE(OQ::sim::typeText(Shown(kAddressEdit), L"sip.example.com"));
    Click(Shown(kDefaultServers));
    Click(Shown(kListedServers));
    Click(Item(kAutomatic));
    EXPECT_EQ(reports->reports,
              (std::vector<std::string>{
                  "automatic false", "account SIP", "address SIP Login server sip.example.com",
                  "default servers SIP true", "default servers SIP false", "automatic true"}));
}

// Save, Cancel and the close box close the dialog after the message that asked for it;
// the parent is enabled again before the report.
TEST_F(ManualSettingsViewTest, ClosingReportsAfterTheParentIsEnabledAgain) {
    struct Case {
        std::string name;
        UINT message;
        WPARAM wParam;
        std::string report;
    };
    const Case cases[] = {
        {"Save", WM_COMMAND, kSave, "saved (parent enabled)"},
        {"Enter", WM_COMMAND, IDOK, "saved (parent enabled)"},
        {"Cancel", WM_COMMAND, kCancel, "cancelled (parent enabled)"},
        {"Escape", WM_COMMAND, IDCANCEL, "cancelled (parent enabled)"},
        {"close box", WM_CLOSE, 0, "cancelled (parent enabled)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same screen opens its dialog again for each case, so this also shows that a closed
        // dialog can be displayed anew. Open clears the previous case's report.
        Open();
        const HWND window = vexaGetHWND(dialog);
        // The message goes straight to the dialog and not through the button, so Save needs no
        // change to be made first.
        SendMessageW(window, c.message, c.wParam, 0);
        SendMessageW(window, c.message, c.wParam, 0);  // a second one before the first is done
        // The window outlives the message and nothing is reported until the queue is pumped, so
        // code still running in the dialog's handlers does not lose its window.
        EXPECT_TRUE(IsWindow(window));
        EXPECT_TRUE(reports->reports.empty());
        win32::sim::pump();
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(OQ::sim::findDialog(kDialog), nullptr);
        // Exactly one report although the message came twice: the second request must not close or
        // report again.
        EXPECT_EQ(reports->reports, (std::vector<std::string>{c.report}));
    }
}

TEST_F(ManualSettingsViewTest, SaveWritesTheChoiceThroughTheController) {
    Open();
    Click(Radios()[1]);
    ASSERT_TRUE(OQ::sim::typeText(Shown(kAddressEdit), L"sip.example.com"));
    // Leaves only what Save itself writes in the journal.
    settings->clearJournal();
    Click(Item(kSave));
    win32::sim::pump();
    // The account's servers are written before the account is made current, so the settings never
    // point to SIP while it still has its old address.
    EXPECT_EQ(settings->journal(),
              (std::vector<std::string>{"ManualAccount.SetUseDefaultServers(2001, false)",
                                        "ManualServer.SetAddress(\"Login server\", \"sip.example.com\")",
                                        "ManualConnectionSettings.SetCurrentAccount(2001)"}));
}

TEST_F(ManualSettingsViewTest, ASecondDisplayOnlyBringsTheDialogToTheFront) {
    Open();
    // Takes the dialog from the front first; otherwise the check below would hold even if the
    // second display did nothing.
    SetForegroundWindow(parent);
    // Calls the view directly, because Open would clear the reports that this test inspects.
    View().DisplayModal(frame, true);
    EXPECT_EQ(GetForegroundWindow(), vexaGetHWND(dialog));
    EXPECT_TRUE(reports->reports.empty());
    // "Automatic", SIP and Chat: filling the list a second time would have left more than three.
    EXPECT_EQ(Children(Item(kAccountContainer)).size(), 3u);
}

TEST_F(ManualSettingsViewTest, ShowsNothingOverAParentThatIsNoLibraryWindow) {
    // Made by hand, because Open requires that a dialog appears.
    screen = MakeManualSettingsScreen(inputs);
    ASSERT_NE(screen, nullptr);
    struct OtherWindow final : IVisualWindow {};
    screen->GetView()->DisplayModal(std::make_shared<OtherWindow>(), true);
    EXPECT_EQ(OQ::sim::findDialog(kDialog), nullptr);
    // The parent must not be disabled when no dialog comes up, as there would be no closing to
    // enable it again.
    EXPECT_TRUE(IsWindowEnabled(parent));
}

TEST_F(ManualSettingsViewTest, DestroyingTheViewDestroysAnOpenDialog) {
    Open();
    const HWND window = vexaGetHWND(dialog);
    // The fixture's pointer is what keeps the view alive, so releasing it destroys the view with
    // its dialog open and no Cancel sent. TearDown then resets a pointer that is already null.
    screen.reset();
    EXPECT_FALSE(IsWindow(window));
}

// The growth: the account list (three radios of 22), the tallest rows (Chat's two rows
// of 24) and the "Login server:" label (20), scaled to the DPI; the dialog is centred
// over the hub window and moves up by half of it, but not above the work area.
TEST_F(ManualSettingsViewTest, GrowsByItsContentAtTheDialogsDpiInsideTheWorkArea) {
    struct Case {
        int dpi;
        LONG workTop;
        int growth;
    };
    // At 96 dpi the growth is 3 * 22 + 2 * 24 + 20 = 134, and at 144 dpi half as much again, 201.
    // The last two cases lower the top of the work area to exercise the limit on moving up.
    for (const Case c : {Case{96, 0, 134}, Case{144, 0, 201}, Case{96, 300, 134}, Case{144, 500, 201}}) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, work area from " + std::to_string(c.workTop));
        OQ::sim::setSystemDpi(c.dpi);
        win32::sim::setMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, c.workTop, 1920, 1040}, 96, true}});
        Open();
        RECT hub{};
        RECT placed{};
        GetWindowRect(parent, &hub);
        GetWindowRect(vexaGetHWND(dialog), &placed);
        const int width = MulDiv(418, c.dpi, 96);
        const int height = MulDiv(150, c.dpi, 96);
        // Centred with the height before growth: 150 at 96 dpi, 225 at 144.
        const LONG centredTop = hub.top + (hub.bottom - hub.top - height) / 2;
        EXPECT_EQ(placed.left, hub.left + (hub.right - hub.left - width) / 2);
        // The half is a whole-number division, so a growth of 201 moves the dialog up by 100. If
        // that passes the top of the work area, the dialog starts exactly there.
        EXPECT_EQ(placed.top, std::max<LONG>(centredTop - c.growth / 2, c.workTop));
        EXPECT_EQ(placed.right - placed.left, width);
        EXPECT_EQ(placed.bottom - placed.top, height + c.growth);
        // Closes the dialog so that the next case builds a new one at its own DPI; a display while
        // it is open would only bring it to the front.
        Click(Item(kCancel));
        win32::sim::pump();
    }
}

TEST_F(ManualSettingsViewTest, TabAndShiftTabFollowTheGroupsAndTellTheScreenReader) {
    pluginutils::sim::setScreenReaderRunning(true);
    Open();
    const HVEXAWND automatic = Item(kAutomatic);
    const HVEXAWND cancel = Item(kCancel);
    // With "Automatic" chosen the server group is disabled and so is Save, which leaves two stops
    // that Tab goes round in either direction. A text is announced on entering the account group,
    // none on reaching Cancel.
    const std::vector<TabStep> automaticSteps = {
        {"Cancel to automatic", cancel, false, automatic, TRUE, {L"Select your account type"}},
        {"automatic to Cancel, Save being disabled", automatic, false, cancel, TRUE, {}},
        {"back from the checked automatic to Cancel", automatic, true, cancel, TRUE, {}},
        {"back from Cancel to automatic", cancel, true, automatic, TRUE, {L"Select your account type"}},
    };
    PlayTabSteps(automaticSteps);
    // Enables the server group, which adds a third stop. Save stays disabled because SIP's
    // required address is empty.
    Click(Radios()[1]);  // SIP, with its listed servers
    const HVEXAWND sipRadio = Radios()[1];
    const HVEXAWND listed = Shown(kListedServers);
    // Tab stops at the checked radio button of a group and not at each one. Going back from
    // Cancel, the dialog only announces the group and leaves the move to the library, hence FALSE
    // with the focus still on Cancel.
    const std::vector<TabStep> accountSteps = {
        {"account to its checked listed servers", sipRadio, false, listed, TRUE, {L"Login server"}},
        {"back from the listed servers to the account",
         listed,
         true,
         sipRadio,
         TRUE,
         {L"Select your account type"}},
        {"back from the account to Cancel", sipRadio, true, cancel, TRUE, {}},
        {"back from Cancel into the listed servers: the library's move",
         cancel,
         true,
         cancel,
         FALSE,
         {L"Login server"}},
        {"Cancel to the account", cancel, false, sipRadio, TRUE, {L"Select your account type"}},
    };
    PlayTabSteps(accountSteps);
    pluginutils::sim::setScreenReaderRunning(false);
    // Without a screen reader the focus moves as before, but the number of announcements must not
    // grow.
    const std::size_t before = Announced().size();
    OQ::CVexaApp::GetCurrentSession()->SetFocus(cancel);
    Tab(false);
    EXPECT_EQ(Focus(), sipRadio);
    EXPECT_EQ(Announced().size(), before);
}

// The client's icon in both sizes, or none when either is missing.
TEST_F(ManualSettingsViewTest, TakesTheClientsIconOnlyInBothSizes) {
    // Never loaded: the handle only has to match between the host's icon and the simulated
    // resources.
    const auto module = reinterpret_cast<HINSTANCE>(0x7100);
    host.setHostIcon(L"MainIcon", module, 233);
    using Size = pluginresources::IconsUtils::IconSize;
    const HICON big = pluginresources::sim::addIcon(module, 233, Size::Large);
    const HICON small = pluginresources::sim::addIcon(module, 233, Size::Small);
    // Icon 234 gets no small size, which makes it the incomplete one for the second half of the
    // test.
    pluginresources::sim::addIcon(module, 234, Size::Large);
    Open();
    EXPECT_EQ(win32::sim::windowIcon(vexaGetHWND(dialog), ICON_BIG), big);
    EXPECT_EQ(win32::sim::windowIcon(vexaGetHWND(dialog), ICON_SMALL), small);
    // The dialog has to close first, since a second display of an open one would not build it anew
    // with the other icon.
    Click(Item(kCancel));
    win32::sim::pump();

    host.setHostIcon(L"MainIcon", module, 234);
    Open();
    // The large icon exists but is not used alone, so neither size is set.
    EXPECT_EQ(win32::sim::windowIcon(vexaGetHWND(dialog), ICON_BIG), nullptr);
    EXPECT_EQ(win32::sim::windowIcon(vexaGetHWND(dialog), ICON_SMALL), nullptr);
}

TEST_F(ManualSettingsViewTest, TheFactoryNeedsEveryInputOfTheController) {
    ScreenInputs noSystem = inputs;
    noSystem.system = nullptr;
    ScreenInputs noConfig = inputs;
    noConfig.config = nullptr;
    ScreenInputs noLoader = inputs;
    noLoader.resourceLoader = nullptr;
    ScreenInputs noRuntime = inputs;
    noRuntime.runtime = nullptr;
    // Each copy lacks just one input and is otherwise complete, so a null result can be put down
    // to that input. The factory answers with null and does not throw.
    for (const ScreenInputs& missing : {noSystem, noConfig, noLoader, noRuntime}) {
        EXPECT_EQ(MakeManualSettingsScreen(missing), nullptr);
    }
}

}  // namespace
