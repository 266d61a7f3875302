// The hub window's notification-area icon and exit as the desktop sees them: the
// presence icons from the host, restoring from the notification area, the icon after the
// shell restarts, the exit's notices to the logger, and the automatic logout's time-out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubwindowtest.h"
#include "win32/activation.h"
#include "win32/iconsim.h"
#include "win32/metrics.h"
#include "win32/shell.h"

namespace hubwindowtest {
namespace {

// A made-up handle that serves only as a key. The host is told it together with a resource number,
// and the simulated desktop files its icons under it, so both must use this same value.
const HINSTANCE kHostModule = reinterpret_cast<HINSTANCE>(0x7100);

class HubWindowTrayIconTest : public HubWindowTest {
protected:
    // The base set-up makes no window, so the services are in place before a test calls Create,
    // and each test can still decide first which icons the host offers or whether the shell runs.
    void SetUp() override {
        HubWindowTest::SetUp();
        ProvideSystemService();
        m_framework.setService(QarnUnified::LoggerService::TypeName, m_logger);
    }

    // The host's presence icons: the name of icon id N is resource 300 + N of its module.
    void GiveHostPresenceIcons(const std::vector<std::pair<const wchar_t*, int>>& icons) {
        // Both halves are needed: the host maps the name to a resource, and the module must hold
        // that resource for the load to succeed. Icon id 4, for example, becomes resource 304,
        // offered in 16 and 32 pixels.
        for (const auto& [name, iconId] : icons) {
            const UINT resource = 300 + static_cast<UINT>(iconId);
            m_host.setHostIcon(name, kHostModule, resource);
            win32::sim::addModuleIcon(kHostModule, resource, {16, 32});
        }
    }

    // Registering the same string gives the same message number throughout a session, so this text
    // must match the window's own exactly. The icon id travels in wParam and the mouse message in
    // lParam.
    LRESULT TrayMessage(WPARAM iconId, UINT mouseMessage) {
        return Send(RegisterWindowMessageW(L"WM_TRAYICON"), iconId, mouseMessage);
    }

    std::shared_ptr<QarnUnified::sim::SimLoggerService> m_logger =
        std::make_shared<QarnUnified::sim::SimLoggerService>();
};

TEST_F(HubWindowTrayIconTest, ThePresenceIconsComeFromTheHostsNamesForThem) {
    // The names are lookup keys, so their spelling must stay exactly as the window asks for them.
    GiveHostPresenceIcons({{L"StatusOfflineIcon", 0},
                           {L"StatusAvailableIcon", 1},
                           {L"StatusDoNotDisturbIcon", 3},
                           {L"StatusAvailableAccessiblityIcon", 4},
                           {L"StatusAwayAccessiblityIcon", 5},
                           {L"StatusDoNotDisturbAccessiblityIcon", 6}});
    // The lookup by name succeeds here and the load then fails, which leaves slot 2 null and logs
    // the resource number instead of the name.
    m_host.setHostIcon(L"StatusAwayIcon", kHostModule, 399);  // a resource the module lacks
    Create();
    for (const int iconId : {0, 1, 3, 4, 5, 6}) {
        const std::optional<win32::sim::IconSnapshot> icon =
            win32::sim::icon(m_window->GetStatusIcon(iconId));
        ASSERT_TRUE(icon) << iconId;
        EXPECT_EQ(icon->resourceId, 300u + static_cast<UINT>(iconId));
        EXPECT_EQ(icon->width, GetSystemMetrics(SM_CXSMICON));
    }
    EXPECT_EQ(m_window->GetStatusIcon(2), nullptr);
    // Ids 0 to 6 are the presence icons, so 7 checks that an id just past the end yields null.
    EXPECT_EQ(m_window->GetStatusIcon(7), nullptr);
    EXPECT_TRUE(Logged(L"Error finding 399 icon."));
    EXPECT_EQ(win32::sim::liveBitmaps(), 0u);

    // The icons go with the window object.
    DestroyWindow(Window());
    m_window.reset();
    EXPECT_TRUE(win32::sim::liveIcons().empty());
}

TEST_F(HubWindowTrayIconTest, AnIconTheHostCannotNameIsLoggedAndLeftOut) {
    Create();
    // With no icons given to the host, the lookup itself fails, so the log carries the name; there
    // is no resource number to report yet.
    EXPECT_TRUE(Logged(L"Error finding the \"StatusOfflineIcon\" icon."));
    EXPECT_EQ(m_window->GetStatusIcon(0), nullptr);
}

// After a new task bar the icon comes back as it was last, not with the main icon.
TEST_F(HubWindowTrayIconTest, TheShellsRestartAddsTheLastIconAndToolTip) {
    GiveHostPresenceIcons({{L"StatusAwayIcon", 2}});
    Create();
    // Icon 2 becomes the last one shown, so the check after the restart can tell it from the main
    // icon.
    m_window->ShowTrayIcon(m_window->GetStatusIcon(2));
    win32::sim::restartShell();
    win32::sim::pump();
    ASSERT_EQ(win32::sim::notificationIcons().size(), 1u);
    EXPECT_EQ(win32::sim::notificationIcons()[0].icon, m_window->GetStatusIcon(2));
    EXPECT_EQ(win32::sim::notificationIcons()[0].tip, L"Korvath Quelvo\nSigned out");
}

TEST_F(HubWindowTrayIconTest, RestoringShowsARestoresAMinimisedWindowAttachingInputOnlyAcrossThreads) {
    struct Case {
        const char* name;
        int hide;
        bool foreignForeground;
        std::vector<std::string> showCalls;
        // Two calls are one attach and its matching detach; the attached list must be empty again
        // after each case.
        std::size_t attachCalls;
    };
    const Case cases[] = {
        {"hidden, own foreground", SW_HIDE, false, {"SW_SHOW"}, 0},
        {"minimised, own foreground", SW_MINIMIZE, false, {"SW_SHOW", "SW_RESTORE"}, 0},
        {"hidden, foreign foreground", SW_HIDE, true, {"SW_SHOW"}, 2},
    };
    Create();
    const HWND ownWindow = CreateFakeWindow(L"Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, nullptr);
    for (const Case& c : cases) {
        // The cases share one window, so each first brings it back to a restored, active state.
        // Only then is it hidden or minimised and the foreground handed to another window.
        ShowWindow(Window(), SW_RESTORE);
        win32::sim::activateByUser(Window());
        ShowWindow(Window(), c.hide);
        win32::sim::activateByUser(c.foreignForeground ? win32::sim::addForeignWindow({}) : ownWindow);
        // Clearing comes after the preparation, whose own ShowWindow calls would otherwise be
        // counted as the restore's.
        ClearJournals();
        EXPECT_EQ(TrayMessage(102, WM_LBUTTONUP), 0) << c.name;
        std::vector<std::string> showCalls;
        for (const std::string& call : DesktopCalls("ShowWindow(")) {
            // Cuts out the second argument. In "ShowWindow(W, SW_SHOW)" the comma is at 12 and the
            // bracket at 21, so 7 characters from 14 give "SW_SHOW".
            showCalls.push_back(call.substr(call.find(", ") + 2, call.find(')') - call.find(", ") - 2));
        }
        EXPECT_EQ(showCalls, c.showCalls) << c.name;
        EXPECT_EQ(DesktopCalls("AttachThreadInput").size(), c.attachCalls) << c.name;
        EXPECT_TRUE(win32::sim::attachedThreadInputs().empty()) << c.name;
        EXPECT_TRUE(IsWindowVisible(Window())) << c.name;
        EXPECT_FALSE(IsIconic(Window())) << c.name;
        EXPECT_FALSE(m_window->IsHiddenInTray()) << c.name;
    }
}

// The logger hears of the exit before and after the shutdown request; an icon that was
// never added is not deleted.
TEST_F(HubWindowTrayIconTest, TheExitTellsTheLoggerAroundTheShutdownAndDeletesNoIconNeverAdded) {
    // The shell must be stopped before the window is created, so that adding the icon fails and
    // the exit has nothing to delete.
    win32::sim::stopShell();
    Create();
    ClearJournals();
    m_window->ExitApplication();
    EXPECT_EQ(LinesStartingWith(m_logger->calls(), "onApplicationExit").size(), 2u);
    EXPECT_EQ(HostCalls("IPluginRuntime.ShutdownClient").size(), 1u);
    EXPECT_TRUE(DesktopCalls("Shell_NotifyIconW(NIM_DELETE").empty());
}

TEST_F(HubWindowTrayIconTest, TheInactivityTimeoutSignsOutAndBringsAWindowThatStillExistsForward) {
    Create();
    // Another process's window takes the foreground first, so finding the hub window there
    // afterwards proves that the time-out moved it.
    win32::sim::activateByUser(win32::sim::addForeignWindow({}));
    ClearJournals();
    m_window->logoutOnInactivityTimeout();
    EXPECT_EQ(m_system->calls(), std::vector<std::string>{"SystemService.signOut(false)"});
    EXPECT_EQ(GetForegroundWindow(), Window());
    EXPECT_TRUE(Logged(L"Logging out Quelvo on inactivity timeout."));

    // Only the window goes; m_window keeps the object alive. The time-out must still sign out, but
    // must not try to bring a destroyed window forward.
    DestroyWindow(Window());
    ClearJournals();
    m_system->clearCalls();
    m_window->logoutOnInactivityTimeout();
    EXPECT_EQ(m_system->calls(), std::vector<std::string>{"SystemService.signOut(false)"});
    EXPECT_TRUE(DesktopCalls("SetForegroundWindow").empty());
}

}  // namespace
}  // namespace hubwindowtest
