// The adapter turns each report of the life-cycle controller into a call of the plug-in
// object or a local event through the host runtime.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sim.h"
#include "lifecycle/lifecyclecontrolleradapter.h"
#include "support/simdesktoptest.h"

namespace {

// Each call is recorded under its own name, so the test can compare the adapter's effect on the
// plug-in as a list of text.
class RecordingPlugin final : public IHubPluginLifecycle {
public:
    void OnWaitingForNetwork() override { calls.push_back("OnWaitingForNetwork"); }
    void RestoreHubWindow() override { calls.push_back("RestoreHubWindow"); }
    void OnCredentialsRequired() override { calls.push_back("OnCredentialsRequired"); }
    void EnableResetMenuItem() override { calls.push_back("EnableResetMenuItem"); }
    void OnLoginSuccess() override { calls.push_back("OnLoginSuccess"); }

    std::vector<std::string> calls;
};

class LifecycleControllerAdapterTest : public SimDesktopTest {
protected:
    host::sim::SimHost m_host;
    RecordingPlugin m_plugin;
    // Declared after the host and the plug-in because it is given their addresses: it is made
    // after both and destroyed before them.
    LifecycleControllerAdapter m_adapter{&m_plugin, &m_host};
};

TEST_F(LifecycleControllerAdapterTest, EachReportBecomesACallOfThePluginOrALocalEvent) {
    struct Case {
        // A member pointer of the observer interface, so one loop can send each report through the
        // adapter's virtual override.
        void (ILifecycleControllerObserver::*report)();
        const char* call;      // of the plug-in object, or null
        const wchar_t* event;  // fired, or null
    };
    // Each report leads to exactly one effect, a plug-in call or an event. The names are not
    // always alike: OnCredentialsPromptShown becomes EnableResetMenuItem, while
    // OnCredentialsRequired keeps its name.
    const Case cases[] = {
        {&ILifecycleControllerObserver::OnNetworkUnavailable, "OnWaitingForNetwork", nullptr},
        {&ILifecycleControllerObserver::OnSystemStartFailed, nullptr, L"OnSystemStartFailedEvent"},
        {&ILifecycleControllerObserver::OnRestoreHubRequested, "RestoreHubWindow", nullptr},
        {&ILifecycleControllerObserver::OnCredentialsPromptShown, "EnableResetMenuItem", nullptr},
        {&ILifecycleControllerObserver::OnLoginSuccess, "OnLoginSuccess", nullptr},
        {&ILifecycleControllerObserver::OnLoginAttempted, nullptr, L"OnLoginAttemptedEvent"},
        {&ILifecycleControllerObserver::OnSystemLoginFailed, nullptr, L"OnSystemLoginFailedEvent"},
        {&ILifecycleControllerObserver::OnCredentialsRequired, "OnCredentialsRequired", nullptr},
        {&ILifecycleControllerObserver::OnReadyForShutdown, nullptr, L"shutDownEventName"},
        {&ILifecycleControllerObserver::OnSingleSignOnBrowserDisplayed, nullptr,
         L"onSingleSignOnBrowserDisplayedEvent"},
        {&ILifecycleControllerObserver::OnSingleSignOnBrowserHidden, nullptr,
         L"onSingleSignOnBrowserHiddenEvent"},
    };
    for (const Case& c : cases) {
        // Both records are emptied, so an effect of the previous case cannot satisfy this one.
        m_plugin.calls.clear();
        m_host.clearJournal();
        (m_adapter.*c.report)();
        // Both sides are compared for every report. A null column expects an empty list, so a
        // report that called the plug-in and also fired an event would fail.
        EXPECT_EQ(m_plugin.calls,
                  c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        EXPECT_EQ(m_host.firedEvents(),
                  c.event != nullptr ? std::vector<std::wstring>{c.event} : std::vector<std::wstring>{});
    }
    // The adapter does not swallow repeats: two reports give two events, each with both arguments
    // 0. The controller can report its shutdown more than once, so the event's receivers have to
    // cope with that.
    m_host.clearJournal();
    m_adapter.OnReadyForShutdown();
    m_adapter.OnReadyForShutdown();
    EXPECT_EQ(m_host.callTexts(),
              (std::vector<std::string>{"IPluginRuntime.FireLocalEvent(\"shutDownEventName\", 0, 0)",
                                        "IPluginRuntime.FireLocalEvent(\"shutDownEventName\", 0, 0)"}));
}

}  // namespace
