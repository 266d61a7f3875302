// The proxy-authentication callback that the hub window registers: the request reaches
// the UI thread, one dialog at a time asks the user, and the answer goes to the
// framework and to "OnProxyCredentialUpdated".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubwindowtest.h"
#include "qarn/simsystemservice.h"
#include "win32/activation.h"

namespace hubwindowtest {
namespace {

class ProxyAuthenticationTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        Create();
        ASSERT_EQ(m_system->proxyCallbacks().size(), 1u);
        ClearJournals();
        m_system->clearCalls();
    }

    std::shared_ptr<FakeProxyCredentialsDialog> Dialog(std::size_t index = 0) const {
        return index < m_factory->proxyDialogs.size() ? m_factory->proxyDialogs[index].lock() : nullptr;
    }

    // The cancelled marks of the "OnProxyCredentialUpdated" runs, in order.
    static std::vector<std::wstring> CredentialUpdates() {
        std::vector<std::wstring> marks;
        for (const pluginutils::sim::CommandRun& run : pluginutils::sim::commandRuns()) {
            if (run.name == "OnProxyCredentialUpdated") {
                marks.push_back(run.textArguments.count(L"IsCancled") != 0
                                    ? run.textArguments.at(L"IsCancled")
                                    : L"(none)");
            }
        }
        return marks;
    }

    std::vector<std::string> CredentialCalls() const {
        return LinesStartingWith(m_system->calls(), "ProxySettings.setProxyCredentials");
    }

    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
};

// The framework asks from its own thread; the dialog is made on the UI thread.
TEST_F(ProxyAuthenticationTest, TwoRequestsBeforeTheAnswerOpenOneDialogWithTheFirstText) {
    QarnUnified::sim::raiseOnWorkerThread([&] {
        m_system->requestProxyAuthentication("proxy.example:8080 asks");
        m_system->requestProxyAuthentication("second request");
    });
    EXPECT_TRUE(m_factory->proxyDialogs.empty());
    win32::sim::pump();
    EXPECT_EQ(Calls("ProxyDialog."),
              (std::vector<std::string>{"ProxyDialog.Create(proxy.example:8080 asks)"}));
    ASSERT_TRUE(Dialog());
    EXPECT_TRUE(IsWindowVisible(Dialog()->window));
    EXPECT_EQ(GetFocus(), Dialog()->window);
    EXPECT_EQ(m_factory->proxyDialogs.size(), 1u);
}

TEST_F(ProxyAuthenticationTest, OkAndCancelHandTheFrameworkTheFieldsAndAnnounceWhetherTheUserCancelled) {
    struct Case {
        const char* name;
        bool cancelled;
        std::string credentials;
        std::wstring mark;
    };
    const Case cases[] = {
        {"OK", false, "ProxySettings.setProxyCredentials(\"alice\", a password)", L"FALSE"},
        {"Cancel", true, "ProxySettings.setProxyCredentials(\"\", no password)", L"TRUE"},
    };
    std::size_t dialog = 0;
    for (const Case& c : cases) {
        m_system->clearCalls();
        const std::size_t updates = CredentialUpdates().size();
        m_system->requestProxyAuthentication("proxy asks");
        win32::sim::pump();
        std::shared_ptr<FakeProxyCredentialsDialog> shown = Dialog(dialog++);
        ASSERT_TRUE(shown) << c.name;
        shown->Type(L"alice", "s3cret");
        shown->Answer(c.cancelled);
        EXPECT_TRUE(CredentialCalls().empty()) << c.name;  // the result runs from the queue
        win32::sim::pump();
        EXPECT_EQ(CredentialCalls(), std::vector<std::string>{c.credentials}) << c.name;
        EXPECT_EQ(m_system->proxyPasswordEquals("s3cret"), !c.cancelled) << c.name;
        ASSERT_EQ(CredentialUpdates().size(), updates + 1) << c.name;
        EXPECT_EQ(CredentialUpdates().back(), c.mark) << c.name;
        EXPECT_EQ(shown->window, nullptr) << c.name;  // destroyed
        shown.reset();
        EXPECT_FALSE(Dialog(dialog - 1)) << c.name;  // and let go
    }
    for (const host::sim::LogLine& line : m_host.logLines()) {
        EXPECT_EQ(line.text.find(L"s3cret"), std::wstring::npos) << line.readable();
    }
}

// The window goes while the dialog is open: the callback is removed from the framework
// and destroyed, and what was half typed never reaches the framework.
TEST_F(ProxyAuthenticationTest, ACallbackDestroyedWithAnOpenDialogReportsItCancelledOnce) {
    m_system->requestProxyAuthentication("proxy asks");
    win32::sim::pump();
    const HWND dialogWindow = Dialog()->window;
    Dialog()->Type(L"half", "typ");
    DestroyWindow(Window());
    EXPECT_FALSE(IsWindow(dialogWindow));
    EXPECT_EQ(CredentialCalls(),
              std::vector<std::string>{"ProxySettings.setProxyCredentials(\"\", no password)"});
    EXPECT_EQ(CredentialUpdates(), std::vector<std::wstring>{L"TRUE"});
    EXPECT_TRUE(m_system->proxyCallbacks().empty());
    win32::sim::pump();
    EXPECT_EQ(CredentialUpdates().size(), 1u);
}

// The user's OK is on its way through the queue when the callback goes: the answer is
// reported from the destructor, and the queued step then does nothing.
TEST_F(ProxyAuthenticationTest, AnAnswerQueuedWhenTheCallbackGoesIsReportedOnce) {
    m_system->requestProxyAuthentication("proxy asks");
    win32::sim::pump();
    Dialog()->Type(L"bob", "pw");
    Dialog()->Answer(false);
    DestroyWindow(Window());
    win32::sim::pump();
    EXPECT_EQ(CredentialCalls(),
              std::vector<std::string>{"ProxySettings.setProxyCredentials(\"bob\", a password)"});
    EXPECT_EQ(CredentialUpdates(), std::vector<std::wstring>{L"FALSE"});
}

// The framework still holds the callback on its own thread, delivering a request, when
// the window lets go of it; its last reference goes there. The callback owns the dialog's
// window, so it is destroyed from the UI queue: nothing of it runs on the framework's
// thread.
TEST_F(ProxyAuthenticationTest, ACallbackLastHeldByAFrameworkThreadIsDestroyedOnTheUiThread) {
    m_system->requestProxyAuthentication("proxy asks");
    win32::sim::pump();
    ASSERT_TRUE(Dialog());
    std::shared_ptr<QarnUnified::ProxyCallback> delivering = m_system->proxyCallbacks().front();
    DestroyWindow(Window());
    ASSERT_TRUE(m_system->proxyCallbacks().empty());
    QarnUnified::sim::raiseOnWorkerThread([&delivering] { delivering.reset(); });
    EXPECT_TRUE(CredentialUpdates().empty());
    EXPECT_TRUE(Dialog());
    win32::sim::pump();
    EXPECT_EQ(CredentialUpdates(), std::vector<std::wstring>{L"TRUE"});
    EXPECT_FALSE(Dialog());
}

TEST_F(ProxyAuthenticationTest, WithoutADialogTheRequestIsSkippedWithALogLine) {
    m_factory->withhold(Made::ProxyCredentialsDialog);
    m_system->requestProxyAuthentication("proxy asks");
    win32::sim::pump();
    EXPECT_TRUE(Logged(L"The proxy credentials dialog is not available; skipped."));
    EXPECT_TRUE(CredentialUpdates().empty());
}

}  // namespace
}  // namespace hubwindowtest
