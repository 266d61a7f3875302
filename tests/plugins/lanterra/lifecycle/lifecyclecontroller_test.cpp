// The life-cycle controller over the simulated framework and test screens: creation,
// the order of Start, the busy/ready rule, the stop with its deferred shutdown report,
// the errors as banner messages, the retry step and the screens built once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/bambi.h"
#include "fakescreens.h"
#include "host/sim.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"
#include "lifecycle/lifecyclecontroller.h"
#include "module/pluginmodule.h"
#include "signin/vexawindowhandle.h"
#include "oq/sim.h"
#include "qarn/sim.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"
#include "win32/sim.h"

namespace lifecycletest {
namespace {

using QarnUnified::sim::SimError;

class RecordingObserver final : public ILifecycleControllerObserver {
public:
    explicit RecordingObserver(Journal journal) : m_journal(std::move(journal)) {}
    void OnNetworkUnavailable() override { Add("OnNetworkUnavailable"); }
    void OnSystemStartFailed() override { Add("OnSystemStartFailed"); }
    void OnRestoreHubRequested() override { Add("OnRestoreHubRequested"); }
    void OnCredentialsPromptShown() override { Add("OnCredentialsPromptShown"); }
    void OnLoginSuccess() override { Add("OnLoginSuccess"); }
    void OnLoginAttempted() override { Add("OnLoginAttempted"); }
    void OnSystemLoginFailed() override { Add("OnSystemLoginFailed"); }
    void OnCredentialsRequired() override { Add("OnCredentialsRequired"); }
    void OnReadyForShutdown() override { Add("OnReadyForShutdown"); }
    void OnSingleSignOnBrowserDisplayed() override { Add("OnSingleSignOnBrowserDisplayed"); }
    void OnSingleSignOnBrowserHidden() override { Add("OnSingleSignOnBrowserHidden"); }

private:
    void Add(const std::string& report) { m_journal->push_back("observer." + report); }
    Journal m_journal;
};

class LifecycleControllerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        PluginModule::SetInstance(TestModule());
        m_frame = OQ::sim::createWindow(m_windows.Create(0, 0, 380, 635));
    }
    void TearDown() override {
        m_controller.reset();
        PluginModule::SetInstance(nullptr);
        SimDesktopTest::TearDown();
    }

    std::shared_ptr<LifecycleController> Make() {
        return LifecycleController::Create(&m_host, std::make_shared<VexaWindowHandle>(m_frame), m_system, m_config,
                                           m_contact, m_loader, m_bambi, nullptr, m_screens);
    }
    // A controller observed by the recording observer and started; the journals cleared.
    void Started() {
        m_controller = Make();
        ASSERT_NE(m_controller, nullptr);
        AddObserverAs<ILifecycleControllerObserver>(*m_controller, m_observer);
        m_controller->Start();
        win32::sim::pump();
        Take();
        m_system->clearCalls();
    }
    std::vector<std::string> Take() { return std::exchange(*m_journal, {}); }
    QarnUnified::sim::SimLifeCycle& LifeCycle() { return *m_system->lifeCycle(); }
    FakeController& Screen(const std::string& name) { return *m_screens->controllers.at(name); }
    std::size_t Count(const std::vector<std::string>& journal, const std::string& entry) {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), entry));
    }

    Journal m_journal = std::make_shared<std::vector<std::string>>();
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {}};
    HVEXAWND m_frame = nullptr;
    host::sim::SimHost m_host;
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> m_config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    std::shared_ptr<QarnUnified::ContactService> m_contact = std::make_shared<QarnUnified::ContactService>();
    std::shared_ptr<Resource::IResourceLoader> m_loader = std::make_shared<LifecycleResourceLoader>(nullptr, &m_host);
    std::shared_ptr<IBambi> m_bambi = std::make_shared<Bambi>(nullptr, nullptr);
    std::shared_ptr<FakeScreenFactory> m_screens = std::make_shared<FakeScreenFactory>(m_journal);
    std::shared_ptr<RecordingObserver> m_observer = std::make_shared<RecordingObserver>(m_journal);
    std::shared_ptr<LifecycleController> m_controller;
};

TEST_F(LifecycleControllerTest, ItIsMadeOnlyWithEveryRequiredInput) {
    EXPECT_NE(Make(), nullptr);  // without a hub window
    const auto frame = std::make_shared<VexaWindowHandle>(m_frame);
    const auto noFrame = std::make_shared<VexaWindowHandle>(HVEXAWND{});
    struct Case {
        const char* missing;
        std::shared_ptr<LifecycleController> made;
    };
    const Case cases[] = {
        {"runtime", LifecycleController::Create(nullptr, frame, m_system, m_config, m_contact, m_loader, m_bambi,
                                                nullptr, m_screens)},
        {"frame", LifecycleController::Create(&m_host, noFrame, m_system, m_config, m_contact, m_loader, m_bambi,
                                              nullptr, m_screens)},
        {"system", LifecycleController::Create(&m_host, frame, nullptr, m_config, m_contact, m_loader, m_bambi,
                                               nullptr, m_screens)},
        {"config", LifecycleController::Create(&m_host, frame, m_system, nullptr, m_contact, m_loader, m_bambi,
                                               nullptr, m_screens)},
        {"contact", LifecycleController::Create(&m_host, frame, m_system, m_config, nullptr, m_loader, m_bambi,
                                                nullptr, m_screens)},
        {"loader", LifecycleController::Create(&m_host, frame, m_system, m_config, m_contact, nullptr, m_bambi,
                                               nullptr, m_screens)},
        {"bambi", LifecycleController::Create(&m_host, frame, m_system, m_config, m_contact, m_loader, nullptr,
                                              nullptr, m_screens)},
        {"screens", LifecycleController::Create(&m_host, frame, m_system, m_config, m_contact, m_loader, m_bambi,
                                                nullptr, nullptr)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.made, nullptr) << c.missing;
    }
    EXPECT_TRUE(m_system->calls().empty());
    EXPECT_TRUE(Take().empty());
}

// The network screen may answer inside CheckNetwork and so start the sign-in: by then the
// prompt callbacks are registered and the browser is attached and handed over.
TEST_F(LifecycleControllerTest, StartAsksForTheNetworkCheckLast) {
    std::vector<std::string> frameworkAtCheck;
    m_screens->onCheckNetwork = [this, &frameworkAtCheck](FakeController& network) {
        frameworkAtCheck = m_system->calls();
        network.Tell(&INetworkScreenControllerOberver::OnNetworkAvailable);
    };
    m_controller = Make();
    QarnUnified::sim::clearSubscriptionJournal();
    m_controller->Start();
    EXPECT_EQ(QarnUnified::sim::subscriptionJournal(),
              (std::vector<std::string>{"connect LifeCycle.state", "connect LifeCycle.ssoSessionState",
                                        "connect SingleSignOn.cancel"}));
    EXPECT_EQ(frameworkAtCheck,
              (std::vector<std::string>{"LifeCycle.addSSOSessionExpiryPromptCallback(LifeCycleCallback)",
                                        "LifeCycle.addRefreshTokenAboutToExpirePromptCallback(LifeCycleCallback)",
                                        "LifeCycle.setSSOBrowser(SSOBrowser)"}));
    EXPECT_EQ(m_system->calls().back(), "LifeCycle.start(LifeCycleCallback)");
    const std::vector<std::string> screens = Take();
    const auto at = [&screens](const std::string& entry) {
        return std::find(screens.begin(), screens.end(), entry) - screens.begin();
    };
    EXPECT_LT(at("browser.Initialize"), at("network.CheckNetwork"));
    EXPECT_LT(at("network.CheckNetwork"), at("spinner.ShowWindow"));
    EXPECT_EQ(LifeCycle().browser(), m_screens->controllers.at("browser"));
}

TEST_F(LifecycleControllerTest, TheStateGivesTheScreenItsLookOnTheUiThread) {
    struct Case {
        int state;
        bool inHubView;
        std::vector<std::string> looks;
    };
    const std::vector<std::string> busy = {"spinner.SetBusy"};
    const std::vector<std::string> ready = {"spinner.SetReady"};
    const Case cases[] = {
        {0, false, ready}, {1, false, busy}, {2, false, ready}, {3, false, busy}, {4, false, busy},
        {5, false, ready}, {6, false, {}},   {7, false, {}},    {-1, false, {}},  {0, true, {}},
        {3, true, {}},     {6, true, {}},    {9, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.inHubView ? " in the hub view" : ""));
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        m_screens->onCheckNetwork = [](FakeController& network) {
            network.Tell(&INetworkScreenControllerOberver::OnNetworkAvailable);
        };
        Started();
        if (c.inHubView) {
            m_controller->OnSwitchedToHubView();
        }
        m_controller->GetView()->DisableHostWindow();
        Take();
        QarnUnified::sim::raiseOnWorkerThread([this, &c] { LifeCycle().reportState(c.state); });
        EXPECT_TRUE(Take().empty());
        win32::sim::pump();
        const std::vector<std::string> journal = Take();
        std::vector<std::string> looks;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(looks), [](const std::string& entry) {
            return entry.ends_with("SetBusy") || entry.ends_with("SetReady");
        });
        EXPECT_EQ(looks, c.looks);
        const bool frameEnabled = IsWindowEnabled(vexaGetHWND(m_frame)) != FALSE;
        EXPECT_EQ(frameEnabled, c.inHubView || c.looks == ready);
        const std::string progress = "ShowProgressState(" + std::to_string(c.state) + ")";
        EXPECT_EQ(Count(journal, "spinner." + progress), 1u);
        EXPECT_EQ(Count(journal, "email." + progress), 1u);
        m_controller.reset();
    }
}

}  // namespace
}  // namespace lifecycletest
