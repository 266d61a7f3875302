// The proxy credentials dialog: OK follows the two fields, Enter with a field empty keeps
// the dialog open, Cancel and closing report a cancel with the fields emptied, OK hands
// over the user name and the password as a secure string, and a saved placement wins over
// the centring; and the proxy-authentication callback's dialog from the plug-in's factory.

#include "dialogs/proxycredentialsdialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "hubwindow/hubwindowfactory.h"
#include "plugins/lanterra/dialogs/dialogtest.h"
#include "pluginutils/sim.h"
#include "win32/activation.h"
#include "win32/input.h"
#include "win32/inputsim.h"
#include "win32/monitor.h"

namespace dialogtest {
namespace {

// Drives the proxy credentials dialog through typed text, clicks and keys, and checks what it
// reports and keeps. The fixture's callback adds each report to m_results, true for a cancel,
// while the user name and password are read from the dialog object afterwards. Open creates and
// shows the window, and Destroy must come before the next Open on the same object. The last test
// leaves the fixture's dialog unopened and follows the one made by the factory's callback through
// to the simulated system service.
constexpr int kMessageLine = 22384;
constexpr int kUserName = 21897;
constexpr int kPassword = 21898;
constexpr int kOk = 21899;
constexpr int kCancel = 21900;

class ProxyCredentialsDialogTest : public DialogTest {
protected:
    // The dialog object is made here without its window; tests call Open themselves, some of them
    // several times or after preparing a placement.
    void SetUp() override {
        DialogTest::SetUp();
        m_dialog = std::make_shared<ProxyCredentialsDialog>(
            &m_host, "proxy.example:8080 asks", [this](bool cancelled) { m_results.push_back(cancelled); });
    }
    void TearDown() override {
        // The fixture lets go of the dialog while the desktop, the host and m_results still exist,
        // since the dialog was given the host's address and a callback that writes to m_results.
        m_dialog.reset();
        DialogTest::TearDown();
    }

    void Open() {
        // A failed assertion returns from Open only, not from the test that called it.
        ASSERT_TRUE(m_dialog->Create());
        ShowWindow(m_dialog->GetWindow(), SW_SHOW);
    }
    HVEXAWND Dialog() const { return m_dialog->m_hVexaWnd; }
    HVEXAWND Item(int id) const { return vexaGetDlgItem(Dialog(), id); }
    void Type(int id, const std::wstring& text) const { ASSERT_TRUE(OQ::sim::typeText(Item(id), text)); }
    bool OkEnabled() const { return Element(Dialog(), kOk).enabled; }
    // The result is 1 after OK and after a cancel alike, so this tells only that the dialog ended;
    // m_results tells how. A dialog without a result compares unequal.
    bool Ended() const { return OQ::sim::dialogResult(Dialog()) == std::optional<INT_PTR>(1); }

    std::shared_ptr<ProxyCredentialsDialog> m_dialog;
    std::vector<bool> m_results;
};

TEST_F(ProxyCredentialsDialogTest, OkIsEnabledOnlyWhileBothFieldsHoldText) {
    Open();
    EXPECT_FALSE(OkEnabled()) << "at first";
    EXPECT_EQ(Element(Dialog(), kMessageLine).text, L"proxy.example:8080 asks");
    struct Case {
        const wchar_t* userName;
        const wchar_t* password;
        bool enabled;
    };
    // The cases share one open dialog and each overwrites both fields, so the order matters: OK
    // goes off, on, off, on, off, off. It is thus switched off once by emptying the user name and
    // once by emptying the password.
    const Case cases[] = {
        {L"ann", L"", false},  {L"ann", L"pw", true}, {L"", L"pw", false},
        {L"ann", L"pw", true}, {L"ann", L"", false},  {L"", L"", false},
    };
    for (const Case& c : cases) {
        Type(kUserName, c.userName);
        Type(kPassword, c.password);
        EXPECT_EQ(OkEnabled(), c.enabled)
            << "user \"" << c.userName << "\", password \"" << c.password << "\"";
    }
    EXPECT_TRUE(m_results.empty());
}

// Enter comes as IDOK also while OK is disabled, from the keyboard or a field.
TEST_F(ProxyCredentialsDialogTest, EnterWithAFieldEmptyKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        const wchar_t* userName;
        const wchar_t* password;
        bool keyboard;
    };
    const Case cases[] = {
        {"no password, in the field", L"ann", L"", false},
        {"no password, from the keyboard", L"ann", L"", true},
        {"no user name", L"", L"pw", false},
    };
    for (const Case& c : cases) {
        Open();
        Type(kUserName, c.userName);
        Type(kPassword, c.password);
        if (c.keyboard) {
            // With the focus on the dialog's own window, the key press must be delivered to that
            // window; the other branch sends Enter to the password field instead.
            SetFocus(m_dialog->GetWindow());
            EXPECT_EQ(win32::sim::pressKey(0, VK_RETURN).window, m_dialog->GetWindow()) << c.name;
        } else {
            ASSERT_TRUE(OQ::sim::pressEnter(Item(kPassword))) << c.name;
        }
        EXPECT_TRUE(IsWindowVisible(m_dialog->GetWindow())) << c.name;
        EXPECT_FALSE(Ended()) << c.name;
        // The list is not cleared between cases, so a report from any earlier case would show here
        // too.
        EXPECT_TRUE(m_results.empty()) << c.name;
        m_dialog->Destroy();
    }
}

TEST_F(ProxyCredentialsDialogTest, CancelEscapeAndClosingReportACancelWithEmptyFields) {
    enum class Close { CancelButton, Escape, CloseBox };
    const std::pair<const char*, Close> cases[] = {
        {"Cancel", Close::CancelButton}, {"Escape", Close::Escape}, {"the close box", Close::CloseBox}};
    for (const auto& [name, close] : cases) {
        // The check below compares the whole list, so the previous case's report has to go first.
        m_results.clear();
        Open();
        Type(kUserName, L"ann");
        Type(kPassword, L"half typed");
        if (close == Close::CancelButton) {
            ASSERT_TRUE(OQ::sim::click(Item(kCancel))) << name;
        } else if (close == Close::Escape) {
            SetFocus(m_dialog->GetWindow());
            win32::sim::pressKey(0, VK_ESCAPE);
        } else {
            SendMessageW(m_dialog->GetWindow(), WM_CLOSE, 0, 0);
        }
        // One element exactly: a second report for the same close would fail as much as none.
        EXPECT_EQ(m_results, std::vector<bool>{true}) << name;
        EXPECT_TRUE(Ended()) << name;
        EXPECT_FALSE(IsWindowVisible(m_dialog->GetWindow())) << name;
        // Both fields held text before the close, so empty values here show that the cancel
        // cleared them.
        EXPECT_EQ(m_dialog->GetUserName(), L"") << name;
        EXPECT_TRUE(m_dialog->GetPassword().isEmpty()) << name;
        m_dialog->Destroy();
        // Ending the dialog only hides its window; the handle becomes null with Destroy.
        EXPECT_EQ(m_dialog->GetWindow(), nullptr) << name;
    }
}

TEST_F(ProxyCredentialsDialogTest, OkHandsOverTheUserNameAndTheSecurePassword) {
    Open();
    Type(kUserName, L"ann");
    Type(kPassword, L"s3cret");
    ASSERT_TRUE(OQ::sim::click(Item(kOk)));
    // A single false stands for one report that was not a cancel.
    EXPECT_EQ(m_results, std::vector<bool>{false});
    EXPECT_TRUE(Ended());
    EXPECT_EQ(m_dialog->GetUserName(), L"ann");
    EXPECT_EQ(Clear(m_dialog->GetPassword()), "s3cret");
    EXPECT_TRUE(LogLinesHolding(L"s3cret").empty());
}

TEST_F(ProxyCredentialsDialogTest, ASavedPlacementMovesAndSizesTheDialogElseItIsCentred) {
    Open();
    RECT centred{};
    GetWindowRect(m_dialog->GetWindow(), &centred);
    MONITORINFO monitor;
    GetMonitorInfoW(MonitorFromWindow(m_dialog->GetWindow(), MONITOR_DEFAULTTONEAREST), &monitor);
    // Halving whole numbers drops a remainder, so the middles may differ by 1.
    EXPECT_NEAR((centred.left + centred.right) / 2, (monitor.rcWork.left + monitor.rcWork.right) / 2, 1);
    EXPECT_NEAR((centred.top + centred.bottom) / 2, (monitor.rcWork.top + monitor.rcWork.bottom) / 2, 1);
    m_dialog->Destroy();

    // The placement is stored before the second Open, for a new window to find. The rectangle is
    // 420 wide and 270 high, and all four edges are compared, so the size must be taken over as
    // well as the position.
    pluginutils::sim::preloadWindowInfo(L"ProxyCredentials", RECT{200, 150, 620, 420},
                                        pluginutils::IZizurWindowInfo::RESTORED);
    Open();
    RECT placed{};
    GetWindowRect(m_dialog->GetWindow(), &placed);
    EXPECT_EQ(placed.left, 200);
    EXPECT_EQ(placed.top, 150);
    EXPECT_EQ(placed.right, 620);
    EXPECT_EQ(placed.bottom, 420);
    m_dialog->Destroy();
    // Two windows have been opened and destroyed by now, one centred and one placed, and neither
    // stored anything.
    EXPECT_EQ(pluginutils::sim::saveCount(L"ProxyCredentials"), 0u) << "the dialog saves no placement";
}

// The plug-in's factory gives the proxy-authentication callback this dialog: the user's
// answer reaches the framework, and the password no log line.
TEST_F(ProxyCredentialsDialogTest, TheFactorysCallbackAsksWithThisDialog) {
    const auto factory = std::make_shared<HubWindowFactory>();
    const std::shared_ptr<QarnUnified::ProxyCallback> callback =
        factory->CreateProxyAuthenticationCallback(&m_framework, &m_host, nullptr);
    callback->OnProxyAuthenticationRequired("proxy.example asks");
    // The dialog is looked up after the pump, by its resource id, since the callback gives the
    // test no handle to it.
    win32::sim::pump();
    const HVEXAWND dialog = OQ::sim::findDialog(21883);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(vexaGetHWND(dialog)));
    EXPECT_EQ(Element(dialog, kMessageLine).text, L"proxy.example asks");
    ASSERT_TRUE(OQ::sim::typeText(vexaGetDlgItem(dialog, kUserName), L"ann"));
    ASSERT_TRUE(OQ::sim::typeText(vexaGetDlgItem(dialog, kPassword), L"pr0xy secret"));
    ASSERT_TRUE(OQ::sim::click(vexaGetDlgItem(dialog, kOk)));
    win32::sim::pump();
    EXPECT_EQ(OQ::sim::findDialog(21883), nullptr) << "destroyed by the callback";
    // The service holds an optional name, so this also fails if no answer reached it.
    EXPECT_EQ(m_system->proxyUserName(), std::optional<std::string>("ann"));
    EXPECT_TRUE(m_system->proxyPasswordEquals("pr0xy secret"));
    // The search is for the password's beginning, which would find a partly logged password too.
    // Its zero keeps it apart from the "proxy" in the message.
    EXPECT_TRUE(LogLinesHolding(L"pr0xy").empty());
}

}  // namespace
}  // namespace dialogtest
