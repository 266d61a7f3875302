// The UI-automation command interpreter of the hub window and its trace lines.

#include "hubwindow/automation/hubautomation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/automationtrace.h"
#include "hubwindow/automation/automationcommandtext.h"
#include "plugins/lanterra/hubwindow/hubwindowtest.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationtextqueue.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/sim.h"

namespace hubwindowtest {
namespace {

// Parses one command of each form and compares all the fields, so that a value landing in the
// wrong field is caught too.
TEST(AutomationCommandTextTest, ThePartsPathAndValueOfEachForm) {
    struct Case {
        const char* command;
        std::string kind;
        std::vector<std::pair<std::wstring, std::wstring>> path;
        // Fields that a form does not use stay 0 or empty: a click with a point has no value, and
        // a command has no point.
        std::uint32_t value;
        std::uint32_t x;
        std::uint32_t y;
        std::string text;
    };
    // A path runs from the target to the top window. The first ":" ends the id and the rest is the
    // name, so "6:b:c" is id 6 with name "b:c".
    const Case cases[] = {
        {"[COMMAND]-[22331:;20001:Quelvo]-[22331]-[]",
         "COMMAND",
         {{L"22331", L""}, {L"20001", L"Quelvo"}},
         22331,
         0,
         0,
         ""},
        {"[LEFTCLICK]-[20001:]-[100:200]-[]", "LEFTCLICK", {{L"20001", L""}}, 0, 100, 200, ""},
        {"[MESSAGE]-[5:a;6:b:c]-[1234]-[77]", "MESSAGE", {{L"5", L"a"}, {L"6", L"b:c"}}, 1234, 0, 0, "77"},
        // Five parts: no text.
        {"[MESSAGE]-[5:]-[1234]-[77]-[x]", "MESSAGE", {{L"5", L""}}, 1234, 0, 0, ""},
        // Sign-in data is split at "=" only: its dashes stay.
        {"[SIGNIN]=[22400:;20001:]=[7]=[al-ice:pa-ss]",
         "SIGNIN",
         {{L"22400", L""}, {L"20001", L""}},
         7,
         0,
         0,
         "al-ice:pa-ss"},
        // An element without ":" is id and name; a recorded path's final ";" adds none.
        {"[KEYBOARD]-[22331;]-[65]", "KEYBOARD", {{L"22331", L"22331"}}, 65, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const std::optional<AutomationCommandText> parsed = ParseAutomationCommand(c.command);
        // Asserted because the result is dereferenced right after.
        ASSERT_TRUE(parsed) << c.command;
        EXPECT_EQ(parsed->kind, c.kind) << c.command;
        // The elements are copied into pairs, which can be compared with the expected path in one
        // step.
        std::vector<std::pair<std::wstring, std::wstring>> path;
        for (const AutomationPathElement& element : parsed->path) {
            path.emplace_back(element.id, element.name);
        }
        EXPECT_EQ(path, c.path) << c.command;
        EXPECT_EQ(parsed->value, c.value) << c.command;
        EXPECT_EQ(parsed->x, c.x) << c.command;
        EXPECT_EQ(parsed->y, c.y) << c.command;
        EXPECT_EQ(parsed->text, c.text) << c.command;
    }
    // Fewer than three parts give no command at all, not a command with empty fields.
    EXPECT_FALSE(ParseAutomationCommand("[COMMAND]-[22331]"));
    EXPECT_FALSE(ParseAutomationCommand(""));
    // The point is packed as in a mouse message, y in the high word: 200 * 65536 + 100 = 13107300.
    EXPECT_EQ(PackClickPoint(100, 200), 13107300u);
    // Both coordinates are cut to 16 bits: 0x1FFFF becomes 0xFFFF and 0x10002 becomes 0x0002,
    // together 0x2FFFF.
    EXPECT_EQ(PackClickPoint(0x1FFFF, 0x10002), 0x2FFFFu);
}

// The path part carries its own leading dash, so it can be put between the kind and the id as it
// is.
TEST(AutomationTraceTest, RecordsListTheWindowsFromTheActingOneUpAndEndWithASemicolon) {
    const std::wstring path = UiActionPath({{22322, L"Settings"}, {20001, L"Korvath Quelvo"}});
    EXPECT_EQ(path, L"-[22322:Settings;20001:Korvath Quelvo;]");
    EXPECT_EQ(CommandActionRecord(path, 22331, L"Setting button clicked"),
              L"[COMMAND]-[22322:Settings;20001:Korvath Quelvo;]-[22331]-[Setting button clicked]");
    // An empty path leaves no trace in the record, not even a pair of empty brackets.
    EXPECT_EQ(MessageActionRecord(L"", 274, 61536, L"close"), L"[MESSAGE]-[274]-[61536]-[close]");
}

// Records what reaches a library window, without handling it.
class RecordingMap final : public OQ::CWndMsgMap {
public:
    // Returning FALSE lets the message go on to the window's usual handling, so that recording
    // does not change what the window does.
    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&, DWORD) override {
        // Only what the interpreter may post is kept; painting and activation would otherwise get
        // into the lists. 0x8BBC is the 35772 of a keyboard command, 0x86AB the 34475 of a headset
        // command, 1234 the number the message cases send, and the range covers mouse messages 512
        // to 515.
        if (message == WM_COMMAND || message == 0x8BBC || message == 0x86AB || message == 1234 ||
            (message >= WM_MOUSEMOVE && message <= WM_LBUTTONDBLCLK)) {
            // An entry reads "message(wParam, lParam)", all in decimal, for example "273(22331,
            // 0)" for a WM_COMMAND.
            seen.push_back(Number(message) + "(" + Number(wParam) + ", " +
                           Number(static_cast<unsigned long long>(lParam)) + ")");
        }
        return FALSE;
    }
    void Attach(HVEXAWND) override {}

    std::vector<std::string> seen;
};

// Makes the hub window in automation mode and puts a recorder on the settings button and one on
// the window's own dialog, so that a test sees which of the two a command's messages reach.
class HubAutomationTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        m_host.setAutomationMode(true);
        Create();
        // A target that is not visible is reported, and tests that expect no reports need the
        // window shown.
        ShowWindow(Window(), SW_SHOW);
        m_button = vexaGetDlgItem(m_window->m_hVexaWnd, 22322);
        // The window library keeps a pointer to the recorder, a member of the fixture, so TearDown
        // has to take it off again.
        vexaSubclassWindow(m_button, &m_buttonMessages);
        vexaSubclassWindow(m_window->m_hVexaWnd, &m_windowMessages);
        // The interpreter works on the window by reference and so is made after it and released
        // before the base class tears it down.
        m_automation = std::make_unique<HubAutomation>(*m_window);
    }

    void TearDown() override {
        // The recorders come off while the button and the window still exist; the base class's
        // TearDown follows last.
        vexaUnsubclassWindow(m_button, &m_buttonMessages);
        vexaUnsubclassWindow(m_window->m_hVexaWnd, &m_windowMessages);
        m_automation.reset();
        HubWindowTest::TearDown();
    }

    // Runs the command and then the messages it posted.
    void Run(const std::string& command) {
        // The interpreter needs this variable for its output, but no test looks at it.
        BOOL handled = TRUE;
        // Both lists start empty, so afterwards they hold the messages of this one command.
        m_buttonMessages.seen.clear();
        m_windowMessages.seen.clear();
        m_automation->Execute(command, handled);
        // The interpreter posts its messages, so the recorders see nothing until the queue is
        // pumped.
        win32::sim::pump();
    }

    // The reports belong to the simulated listener, not to this fixture. A test that wants those
    // of a single command resets the simulation first.
    static std::vector<std::string> Reports() { return quelvoutils::sim::automationListener().reports; }
    // Tells whether the listener was told that the command was processed, which can be so even
    // when nothing was posted.
    static bool Processed() { return quelvoutils::sim::automationListener().msgProcessed; }

    // The settings button (id 22331) under the caption bar, the panel and the hub window.
    static constexpr const char* kButtonPath = "[22331:;22321:;20103:;20001:]";

    HVEXAWND m_button = nullptr;
    RecordingMap m_buttonMessages;
    RecordingMap m_windowMessages;
    std::unique_ptr<HubAutomation> m_automation;
};

// Sends one command of each kind along the same valid path and compares both recorders, so that a
// message to the wrong window fails as well.
TEST_F(HubAutomationTest, EachKindPostsItsMessageToTheTargetOrTheHubWindow) {
    const std::string path = kButtonPath;
    struct Case {
        std::string command;
        std::vector<std::string> toButton;
        std::vector<std::string> toWindow;
    };
    // wParam 0 and the packed point of x 100 and y 200, shared by the left and the double click.
    const std::string click = "(0, 13107300)";
    // A left click goes to the hub window as move, press and release (512, 513, 514), a double
    // click to the button as the single message 515. For a message the third part is its number
    // and the text its wParam; with a fifth part there is no text and nothing is posted. A point
    // without ":" posts nothing either, and kinds are case-sensitive.
    const Case cases[] = {
        {"[COMMAND]-" + path + "-[22331]-[]", {"273(22331, 0)"}, {}},
        {"[KEYBOARD]-" + path + "-[65]-[]", {"35772(65, 0)"}, {}},
        {"[LEFTCLICK]-" + path + "-[100:200]-[]", {}, {"512" + click, "513" + click, "514" + click}},
        {"[LEFTCLICK]-" + path + "-[5]-[]", {}, {}},
        {"[DOUBLECLICK]-" + path + "-[100:200]-[]", {"515" + click}, {}},
        {"[MESSAGE]-" + path + "-[1234]-[77]", {"1234(77, 0)"}, {}},
        {"[MESSAGE]-" + path + "-[1234]-[77]-[more]", {}, {}},
        {"[TOPKEYBOARD]-" + path + "-[1:2]-[]", {}, {}},
        {"[UNKNOWN]-" + path + "-[1]-[]", {}, {}},
        {"[command]-" + path + "-[22331]-[]", {}, {}},
    };
    for (const Case& c : cases) {
        Run(c.command);
        EXPECT_EQ(m_buttonMessages.seen, c.toButton) << c.command;
        EXPECT_EQ(m_windowMessages.seen, c.toWindow) << c.command;
        // A kind that is unknown or lacks its data still counts as processed once its target is
        // found.
        EXPECT_TRUE(Processed()) << c.command;
    }
    EXPECT_TRUE(Reports().empty());
}

// Sign-in data and headset commands reach their receivers as texts of the client utility
// library's queues, by number; the sign-in data is never logged.
TEST_F(HubAutomationTest, SignInDataAndHeadsetCommandsGoThroughTheQueuesByNumber) {
    Run(std::string("[SIGNIN]=") + kButtonPath + "=[22331]=[al-ice:pa-ss]");
    ASSERT_EQ(m_buttonMessages.seen.size(), 1u);
    // The queue numbers its texts from 1, and the message carries that number as lParam in place
    // of the text.
    const LPARAM signIn = 1;
    EXPECT_EQ(m_buttonMessages.seen[0], "273(22331, 1)");
    // Take hands out the text for the number, dashes included, as the receiver of the message
    // would get it.
    EXPECT_EQ(quelvoutils::AutomationUtils::GetSignInQueue()->Take(signIn),
              std::optional<std::string>("al-ice:pa-ss"));

    // The headset command is the third part, and its number travels as wParam. It is 1 again
    // because this queue counts apart from the sign-in queue.
    Run(std::string("[KORVATHHEADSETCMD]-") + kButtonPath + "-[mute]-[]");
    EXPECT_EQ(m_buttonMessages.seen, std::vector<std::string>{"34475(1, 0)"});
    EXPECT_EQ(quelvoutils::AutomationUtils::GetHeadsetQueue()->Take(1), std::optional<std::string>("mute"));

    // Empty sign-in data posts no message, so the receiver never gets a number without a text.
    Run(std::string("[SIGNIN]=") + kButtonPath + "=[22331]=[]");
    EXPECT_TRUE(m_buttonMessages.seen.empty());
    // Checked after all three commands, so it covers whatever any of them logged.
    for (const host::sim::LogLine& line : m_host.logLines()) {
        EXPECT_EQ(line.text.find(L"pa-ss"), std::wstring::npos) << line.readable();
    }
}

TEST_F(HubAutomationTest, ATargetNotFoundHiddenOrDisabledIsReported) {
    struct Case {
        const char* name;
        std::string command;
        std::string report;
        bool processed;
        bool posted;
    };
    // The path is matched from its last element, the top window, towards the target. The report
    // names the element at which the search stopped, with its id and name as the command gave
    // them. Nothing is posted and the command does not count as processed.
    const Case cases[] = {
        {"not found", "[COMMAND]-[99999:;22321:;20103:;20001:]-[1]-[]",
         "[WARNING][99999:] not found, maybe in a wrong window", false, false},
        {"no top window", "[COMMAND]-[22331:;20001:Elsewhere]-[1]-[]",
         "[WARNING][20001:Elsewhere] top window not found, maybe duplicate", false, false},
        // Only siblings are searched below the window that matched, not deeper.
        {"not a child", "[COMMAND]-[22331:;20001:]-[1]-[]",
         "[WARNING][22331:] not found, maybe in a wrong window", false, false},
    };
    for (const Case& c : cases) {
        // Clears the reports and the processed flag of the previous command, which would otherwise
        // be taken for this one's.
        quelvoutils::sim::reset();
        Run(c.command);
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report}) << c.name;
        EXPECT_EQ(Processed(), c.processed) << c.name;
        EXPECT_TRUE(m_buttonMessages.seen.empty()) << c.name;
    }

    quelvoutils::sim::reset();
    // Size and position are left alone; the call only hides the button. A hidden target gives a
    // warning, but the message is still posted.
    vexaSetWindowPos(m_button, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW);
    Run(std::string("[COMMAND]-") + kButtonPath + "-[22331]-[]");
    EXPECT_EQ(Reports(), std::vector<std::string>{"[WARNING][22331] is not visible"});
    EXPECT_EQ(m_buttonMessages.seen, std::vector<std::string>{"273(22331, 0)"});
    EXPECT_TRUE(Processed());

    quelvoutils::sim::reset();
    // The button is still hidden from the step before, so the warning comes first and the error
    // second. Being disabled does stop the message, though the command counts as processed.
    vexaEnableWindow(m_button, FALSE);
    Run(std::string("[COMMAND]-") + kButtonPath + "-[22331]-[]");
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"[WARNING][22331] is not visible", "[ERROR][22331] is not enabled"}));
    EXPECT_TRUE(m_buttonMessages.seen.empty());
    EXPECT_TRUE(Processed());
}

TEST_F(HubAutomationTest, AShortCommandOrOneOutsideAutomationModeDoesNothing) {
    // Two parts are too few to be parsed, so the command is dropped before a target is looked for,
    // and the processed flag stays unset.
    Run("[COMMAND]-[22331]");
    EXPECT_TRUE(Logged(L"Ignored an automation command of fewer than three parts."));
    EXPECT_FALSE(Processed());

    // A complete command with a valid path is used here, so that the mode alone can be the reason
    // that nothing happens.
    m_host.setAutomationMode(false);
    Run(std::string("[COMMAND]-") + kButtonPath + "-[22331]-[]");
    EXPECT_TRUE(m_buttonMessages.seen.empty());
    EXPECT_FALSE(Processed());
}

// The trace lines of the hub window's actions: the path only in automation mode, the
// record for the automation client only then, nothing without log level 4.
TEST_F(HubAutomationTest, ActionsAreTracedWithTheHubWindowsPathInAutomationMode) {
    // The client's records are compared below, so it is started before the first action is logged.
    quelvoutils::AutomationUtils::GetClientInstance()->StartAutomationClient(45679);
    // The window's text is the name in the path, so this gives "20001:Quelvo".
    SetWindowTextW(Window(), L"Quelvo");
    m_automation->LogCommandAction(22331, L"Setting button clicked");
    EXPECT_TRUE(Logged(L"[Quelvo]-[UI_ACTION]-[COMMAND]-[20001:Quelvo;]-[22331]-[Setting button clicked]"));
    // The client gets the bare record, without the "[Quelvo]-[UI_ACTION]-" that opens the log
    // line.
    EXPECT_EQ(quelvoutils::sim::automationClientRecords(),
              std::vector<std::wstring>{L"[COMMAND]-[20001:Quelvo;]-[22331]-[Setting button clicked]"});

    m_host.setAutomationMode(false);
    // WM_SYSCOMMAND is 274 and SC_CLOSE 61536. Outside automation mode the log line goes straight
    // from the kind to these numbers, with no path between.
    m_automation->LogMessageAction(WM_SYSCOMMAND, SC_CLOSE, L"Quelvo close[X] button clicked");
    EXPECT_TRUE(Logged(L"[Quelvo]-[UI_ACTION]-[MESSAGE]-[274]-[61536]-[Quelvo close[X] button clicked]"));
    // Still the one record of the first action: the second was logged but not given to the client.
    EXPECT_EQ(quelvoutils::sim::automationClientRecords().size(), 1u);
}

}  // namespace
}  // namespace hubwindowtest
