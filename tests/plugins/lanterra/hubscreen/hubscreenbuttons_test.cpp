// The start-conversation button 23001 in its three modes as the other plug-ins' commands
// switch them, what its clicks run, the room-chat tab, and the commands going with the
// view's window.

#include <functional>

#include "common/globalconstants.h"
#include "hubscreenviewtest.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/sim.h"

namespace hubscreentest {
namespace {

constexpr int kButton = 23001;

// A step of a case: a command of another plug-in or the user's click.
enum class Step { ShowDialpad, ResetDialpad, Voicemail, Enable, Disable, Click };

struct Look {
    UINT picture;
    const wchar_t* hint;
    const wchar_t* accessible;
    bool enabled;
};

constexpr Look kStartConversation{23002, L"Start conversation", L"Start conversation", true};
constexpr Look kDialpadClosed{22383, L"Dialpad", L"Dialpad", true};
constexpr Look kDialpadOpen{22382, L"Close Dialpad", L"Close Dialpad", true};
constexpr Look kVoicemail{22389, L"Record voice message", L"Open the Record voice message dialog", true};
constexpr Look kVoicemailDisabled{22389, L"Record voice message", L"Open the Record voice message dialog",
                                  false};

struct ButtonCase {
    const char* name;
    std::vector<Step> steps;
    Look look;
    // What the clicks ran: "name(flag) now" for a run within the click, "name(flag) later"
    // for one from the UI queue.
    std::vector<std::string> runs;
};

class HubScreenButtonTest : public HubScreenViewTest {
protected:
    void Play(Step step) {
        switch (step) {
            case Step::ShowDialpad:
                ASSERT_TRUE(Run(CommandNames::HubWindowShowDialpad));
                break;
            case Step::ResetDialpad:
                ASSERT_TRUE(Run(CommandNames::HubWindowShowDialpad, {{L"needResetDialpad", L"yes"}}));
                break;
            case Step::Voicemail:
                ASSERT_TRUE(Run(CommandNames::HubWindowCreateVoicemail));
                break;
            case Step::Enable:
                ASSERT_TRUE(Run(CommandNames::EnableCreateVoicemail));
                break;
            case Step::Disable:
                ASSERT_TRUE(Run(CommandNames::DisableCreateVoicemail));
                break;
            case Step::Click:
                Click();
                break;
        }
    }

    void Click() {
        const std::size_t before = pluginutils::sim::commandRuns().size();
        ASSERT_TRUE(OQ::sim::click(Item(kButton)));
        Collect(before, "now");
        const std::size_t queued = pluginutils::sim::commandRuns().size();
        win32::sim::pump();
        Collect(queued, "later");
    }

    void Collect(std::size_t from, const std::string& when) {
        const std::vector<pluginutils::sim::CommandRun> runs = pluginutils::sim::commandRuns();
        for (std::size_t i = from; i < runs.size(); ++i) {
            m_runs.push_back(runs[i].name + (runs[i].contextFlag ? "(true) " : "(false) ") + when);
            m_lastRun = runs[i];
        }
    }

    void ExpectLook(const Look& look) const {
        const OQ::sim::ElementSnapshot button = Element(kButton);
        EXPECT_EQ(button.forePicture, look.picture);
        EXPECT_EQ(button.forePictureModule, TestModule());
        EXPECT_EQ(button.forePictureSize.cx, 32);
        EXPECT_EQ(button.forePictureSize.cy, 32);
        EXPECT_EQ(button.padding, (std::array<float, 4>{0, 0, 0, 0}));
        EXPECT_EQ(button.hint, look.hint);
        EXPECT_EQ(button.accText, look.accessible);
        EXPECT_EQ(button.enabled, look.enabled);
    }

    std::vector<std::string> m_runs;
    pluginutils::sim::CommandRun m_lastRun;
};

TEST_F(HubScreenButtonTest, TheModesGiveTheButtonItsLookAndItsClicksTheirCommand) {
    using enum Step;
    const ButtonCase cases[] = {
        {"the dial pad opens and closes, told so on every second click",
         {ShowDialpad, Click, Click, Click},
         kDialpadOpen,
         {"CallHistoryDialpadCommand(false) later", "CallHistoryDialpadCommand(true) later",
          "CallHistoryDialpadCommand(false) later"}},
        {"the dial-pad mode wins over the voicemail mode",
         {Enable, Voicemail, ShowDialpad, Click},
         kDialpadOpen,
         {"CallHistoryDialpadCommand(false) later"}},
        {"an allowed voicemail opens its dialog",
         {Enable, Voicemail, Click},
         kVoicemail,
         {"CreateVoicemailCommand(false) later"}},
        {"a voicemail that is not allowed disables the button", {Voicemail}, kVoicemailDisabled, {}},
        {"forbidding outside the mode keeps the button enabled until the mode comes",
         {Enable, Disable, Voicemail},
         kVoicemailDisabled,
         {}},
        {"allowing in the mode enables the button", {Voicemail, Enable}, kVoicemail, {}},
        {"the voicemail mode off enables the button again", {Voicemail, Voicemail}, kStartConversation, {}},
        {"the dial-pad mode off gives the start-conversation look",
         {ShowDialpad, ShowDialpad},
         kStartConversation,
         {}},
        {"the dial pad's open state outlasts the mode",
         {ShowDialpad, Click, ShowDialpad, ShowDialpad},
         kDialpadOpen,
         {"CallHistoryDialpadCommand(false) later"}},
        {"a reset outside the mode closes the dial pad for the next time",
         {ShowDialpad, Click, ShowDialpad, ResetDialpad, ShowDialpad},
         kDialpadClosed,
         {"CallHistoryDialpadCommand(false) later"}},
        {"a reset in the mode shows it closed",
         {ShowDialpad, Click, ResetDialpad},
         kDialpadClosed,
         {"CallHistoryDialpadCommand(false) later"}},
        {"the dial-pad mode off leaves the button disabled as it was",
         {Voicemail, ShowDialpad, ShowDialpad},
         Look{23002, L"Start conversation", L"Start conversation", false},
         {}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyView(false);
        m_runs.clear();
        for (const Step step : c.steps) {
            Play(step);
        }
        ExpectLook(c.look);
        EXPECT_EQ(m_runs, c.runs);
        m_view->DestroyView();
    }
}

// Outside the two modes a click starts a conversation over the hub window, within the
// click; the button keeps the layout's look.
TEST_F(HubScreenButtonTest, InTheStartConversationModeAClickRunsCreateSpaceAtOnce) {
    ReadyView(true);
    Play(Step::ResetDialpad);
    Click();
    EXPECT_EQ(m_runs, std::vector<std::string>{"CreateSpace(false) now"});
    EXPECT_EQ(m_lastRun.numberArguments.at(L"ParentWindowHandle"), reinterpret_cast<LONG_PTR>(m_hub.m_hWnd));
    EXPECT_EQ(Element(kButton).forePicture, 23002u);
    EXPECT_EQ(Element(kButton).hint, L"Start conversation");
}

// In automation mode the voicemail click is traced for the automation client, with the
// path of the view's windows.
TEST_F(HubScreenButtonTest, TheVoicemailClickIsTracedForAutomation) {
    m_host.setAutomationMode(true);
    quelvoutils::AutomationUtils::GetClientInstance()->StartAutomationClient(45679);
    ReadyView(false);
    Play(Step::Enable);
    Play(Step::Voicemail);
    Click();
    const std::vector<std::wstring> records = quelvoutils::sim::automationClientRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].starts_with(L"[COMMAND]-[20115:;")) << records[0];
    EXPECT_TRUE(records[0].ends_with(L"]-[23001]-[Create the voicemail dialog. ]")) << records[0];
    EXPECT_TRUE(Logged(L"[Quelvo]-[UI_ACTION]-" + records[0]));
}

// While the room-chat tab shows, the button goes and the search area reaches the
// button's right edge; leaving the tab gives the button back its place.
TEST_F(HubScreenButtonTest, TheRoomChatTabLendsTheButtonsPlaceToTheSearchArea) {
    ReadyView(false);
    const OQ::sim::ElementSnapshot button = Element(kButton);
    const OQ::sim::ElementSnapshot search = Element(20208);
    for (int time = 0; time < 2; ++time) {
        m_view->OnSwitchRoomChatTab(true);
        EXPECT_FALSE(Shown(kButton));
        const OQ::sim::ElementSnapshot stretched = Element(20208);
        EXPECT_EQ(stretched.rect.right, button.rect.right);
        EXPECT_EQ(stretched.rect.left, search.rect.left);
        EXPECT_EQ(stretched.rect.top, search.rect.top);
        EXPECT_EQ(stretched.rect.bottom, search.rect.bottom);
    }
    m_view->OnSwitchRoomChatTab(false);
    EXPECT_TRUE(Shown(kButton));
    EXPECT_EQ(Element(20208).rect.right, button.rect.left);
    EXPECT_TRUE(Logged(L"Switch to room chat:0"));
}

// The commands hold the view: they go with its window (a window-mode switch, the unload),
// so a later view's are the only ones, and nothing reaches a view that has gone.
TEST_F(HubScreenButtonTest, NoCommandReachesAViewWhoseWindowWent) {
    ReadyView(false);
    m_view->DestroyView();
    EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
    EXPECT_FALSE(Run(CommandNames::HubWindowShowDialpad));
    m_view.reset();

    ReadyView(true);
    m_view->HideView();
    ASSERT_TRUE(Run(CommandNames::HubWindowShowDialpad));
    EXPECT_EQ(Element(kButton).forePicture, 22383u);
    DestroyWindow(m_hub.m_hWnd);  // the hub window goes with the view inside it
    EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
}

}  // namespace
}  // namespace hubscreentest
