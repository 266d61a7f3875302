// Single sign-on and the session in the life-cycle controller: the framework's request
// for the browser, where the browser goes when the framework shows or hides it, the
// host's notice of the session state, and the order of the session prompts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ssosessionhost.h"
#include "lifecyclecontrollertest.h"
#include "qarn/sim.h"

namespace lifecycletest {
namespace {

class LifecycleSingleSignOnTest : public LifecycleControllerTest {
protected:
    // A started controller whose framework holds its life-cycle callback, with the
    // spinner shown; the journals cleared.
    void Begin(bool libraryPrompts = false) {
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        m_screens->libraryPrompts = libraryPrompts;
        Started();
        m_controller->OnRetryPressed();
        Take();
        m_system->clearCalls();
        m_host.clearJournal();
    }
    // Runs a request of the framework on a worker thread, then pumps the UI queue.
    template <class Request>
    void FromFramework(Request request) {
        QarnUnified::sim::raiseOnWorkerThread([this, &request] { request(LifeCycle()); });
        win32::sim::pump();
    }
    // What the journal says of windows shown, hidden, enabled and disabled.
    std::vector<std::string> Windows() {
        std::vector<std::string> windows;
        for (const std::string& entry : Take()) {
            if (entry.ends_with("ShowWindow") || entry.ends_with("HideWindow") || entry.ends_with("Enable") ||
                entry.ends_with("Disable") || entry.ends_with("Initialize")) {
                windows.push_back(entry);
            }
        }
        return windows;
    }
    bool Logged(const std::wstring& text) const {
        for (const host::sim::LogLine& line : m_host.logLines()) {
            if (line.text == text) {
                return true;
            }
        }
        return false;
    }
};

// The browser's window was made at the start; the spinner waits for the framework.
TEST_F(LifecycleSingleSignOnTest, TheBrowserRequestShowsTheSpinnerHandsOverTheBrowserAndStartsAgain) {
    Begin();
    m_controller->OnSwitchedToHubView();
    Take();
    FromFramework([](auto& l) { l.requireBrowser(); });
    EXPECT_EQ(Windows(), (std::vector<std::string>{"spinner.Enable", "spinner.ShowWindow"}));
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"LifeCycle.setSSOBrowser(SSOBrowser)",
                                                           "LifeCycle.start(LifeCycleCallback)"}));
    EXPECT_EQ(LifeCycle().browser(), m_screens->browser);
    EXPECT_TRUE(Logged(L"Entering OnSSOBrowserRequired"));
    EXPECT_TRUE(Logged(L"Exiting OnSSOBrowserRequired"));
}

TEST_F(LifecycleSingleSignOnTest, TheBrowserGoesWhereTheHubViewAndItsOwnWindowSay) {
    struct Case {
        const char* name;
        bool inHubView;
        bool browserShown;    // the framework showed the browser before
        bool externalWindow;  // the browser's pop-out window exists
        bool show;            // the framework now shows the browser, or hides it
        std::vector<std::string> windows;
        bool inHubViewAfter;
    };
    const Case cases[] = {
        {"shown before sign-in replaces the screen",
         false,
         false,
         false,
         true,
         {"spinner.Disable", "spinner.HideWindow", "browser.Enable", "browser.ShowWindow"},
         false},
        {"hidden before sign-in gives way to the spinner",
         false,
         true,
         false,
         false,
         {"browser.Disable", "browser.HideWindow", "spinner.Enable", "spinner.ShowWindow"},
         false},
        {"hidden before sign-in, even in its own window",
         false,
         true,
         true,
         false,
         {"browser.Disable", "browser.HideWindow", "spinner.Enable", "spinner.ShowWindow"},
         false},
        {"shown in the hub view comes beside the hub",
         true,
         false,
         false,
         true,
         {"browser.Enable", "browser.ShowWindow"},
         true},
        {"hidden in the hub view goes",
         true,
         true,
         false,
         false,
         {"browser.Disable", "browser.HideWindow"},
         true},
        {"hidden in the hub view in its own window is taken out",
         true,
         true,
         true,
         false,
         {"browser.Disable", "browser.HideWindow"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        if (c.inHubView) {
            m_controller->OnSwitchedToHubView();
        }
        if (c.browserShown) {
            FromFramework([](auto& l) { l.showBrowser(1); });
        }
        m_screens->browser->view->externalWindow = c.externalWindow;
        Take();
        FromFramework([&c](auto& l) { c.show ? l.showBrowser(2) : l.hideBrowser(2); });
        EXPECT_EQ(Windows(), c.windows);
        EXPECT_TRUE(Logged(std::wstring(L" isRenderRequired = ") + (c.show ? L"true" : L"false")));
        // Signing in makes the screen shown now busy, unless the hub view is shown.
        LifeCycle().reportState(3);
        win32::sim::pump();
        const std::vector<std::string> journal = Take();
        EXPECT_EQ(std::find_if(journal.begin(), journal.end(),
                               [](const std::string& entry) { return entry.ends_with("SetBusy"); }) ==
                      journal.end(),
                  c.inHubViewAfter);
        m_controller.reset();
    }
}

TEST_F(LifecycleSingleSignOnTest, AfterStopTheBrowserStaysWhereItIsWithoutATrace) {
    Begin();
    m_controller->Stop();
    Take();
    m_host.clearJournal();
    FromFramework([](auto& l) {
        l.showBrowser(1);
        l.hideBrowser(1);
    });
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(m_host.logLines().empty());
}

// The prompts are no longer registered after Stop; one asked for before and still
// queued shows nothing.
TEST_F(LifecycleSingleSignOnTest, APromptQueuedBeforeStopShowsNothing) {
    Begin();
    QarnUnified::sim::raiseOnWorkerThread([this] {
        LifeCycle().requireSessionExpiryPrompt();
        LifeCycle().sessionExpiring(60);
    });
    m_controller->Stop();
    Take();
    win32::sim::pump();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleSingleSignOnTest, OnlySessionStateOneIsToldToTheHostAndOnlyWhenItOffersTheInterface) {
    struct Case {
        int state;
        bool offered;
        std::size_t told;
    };
    const Case cases[] = {{1, true, 1}, {1, false, 0}, {0, true, 0}, {2, true, 0}, {-1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.offered ? "" : " refused"));
        Begin();
        m_host.setInterfaceOffered(ISSOSessionHost::iid, c.offered);
        FromFramework([&c](auto& l) { l.reportSSOSessionState(c.state); });
        const std::vector<std::string> calls = m_host.callTexts();
        EXPECT_EQ(
            static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "ISSOSessionHost.Notify()")),
            c.told);
        EXPECT_TRUE(Logged(L"SingleSignOnSessionState changed: " + std::to_wstring(c.state)));
        EXPECT_EQ(m_host.referenceCount(), 0u);
        m_host.setInterfaceOffered(ISSOSessionHost::iid, true);
        m_controller.reset();
    }
}

// The expired session closes the prompt that it is about to expire; the reverse leaves
// the expired prompt open. Renewal closes the expired prompt; refresh closes nothing.
TEST_F(LifecycleSingleSignOnTest, TheSessionPromptsComeInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void()> request;
        std::vector<std::string> prompts;
        std::wstring trace;
    };
    const Case cases[] = {
        {"expired",
         [this] { FromFramework([](auto& l) { l.requireSessionExpiryPrompt(); }); },
         {"sessionAboutExpiry.Close", "sessionExpiry.DisplayModal(true)"},
         L"OnSSOSessionExpiryPromptRequired"},
        {"about to expire",
         [this] { FromFramework([](auto& l) { l.sessionExpiring(600); }); },
         {"sessionAboutExpiry.DisplayModal(true)"},
         L"onRefreshTokenAboutToExpirePromptRequired"},
        {"renew",
         [this] { m_controller->RenewSSOSessionRequested(); },
         {"sessionExpiry.Close", "sessionExpiry.RenewSSOSession"},
         L""},
        {"refresh",
         [this] { m_controller->RefreshOAuthSessionRequested(); },
         {"sessionAboutExpiry.RefreshOAuthSession"},
         L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        c.request();
        std::vector<std::string> prompts;
        for (const std::string& entry : Take()) {
            if (entry.starts_with("session")) {
                prompts.push_back(entry);
            }
        }
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_TRUE(c.trace.empty() || Logged(c.trace));
        m_controller.reset();
    }
}

// The library's prompts as the host shows them: the about-to-expire box with the time
// left, replaced by the expired box, which the host's renewal closes.
TEST_F(LifecycleSingleSignOnTest, TheHostsBoxesFollowTheSessionAndItsRenewal) {
    const auto bambi = std::make_shared<Bambi>(&m_host, nullptr, &m_host);
    m_bambi = bambi;
    m_host.attachPlugin(bambi.get());
    Begin(true);
    LifeCycle().reportSSOSessionState(1);
    FromFramework([](auto& l) { l.sessionExpiring(1800); });
    std::vector<host::sim::MessageBox> boxes = m_host.openMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].descriptor.heading.Str(), std::wstring(L"Session Needs Renewal"));
    EXPECT_EQ(boxes[0].descriptor.message.Str(),
              std::wstring(L"Your session will expire in an hour. To continue using Korvath Quelvo, please "
                           L"refresh your session."));
    EXPECT_EQ(boxes[0].parent, vexaGetHWND(m_frame));
    FromFramework([](auto& l) { l.requireSessionExpiryPrompt(); });
    boxes = m_host.openMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].descriptor.title.Str(), std::wstring(L"Session Expired"));
    // An expiring session leaves the expired box open.
    FromFramework([](auto& l) { l.sessionExpiring(600); });
    EXPECT_EQ(m_host.openMessageBoxes().size(), 2u);
    m_controller->RenewSSOSessionRequested();
    boxes = m_host.openMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].descriptor.heading.Str(), std::wstring(L"Session Needs Renewal"));
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"LifeCycle.renewSSOSession()"}));
    m_controller.reset();
    m_host.detachPlugin();
}

}  // namespace
}  // namespace lifecycletest
