// The window mode chosen at each sign-in and the reactions to settings and service
// states: the theme's skin, the telephony service's connection (problem-report
// listener, secure phone, video background), the number-to-URI format and the search
// boxes' prompts.

#include "hubwindow/hubwindowmessages.h"
#include "oq/sim.h"
#include "oq/skincolorutils.h"
#include "plugintest.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/telephonyutilssim.h"

namespace plugintest {
namespace {

// A command of the hub screen, standing for the view it holds.
class ViewCommand final : public pluginutils::Command {
public:
    explicit ViewCommand(std::string name) : m_name(std::move(name)) {}
    void execute(std::shared_ptr<QuelvoSelectionContextStruct>) override {}
    bool isEnabled() const override { return true; }
    std::string getName() const override { return m_name; }

private:
    std::string m_name;
};

constexpr const char* kViewCommands[] = {"HubWindowShowDialpad", "HubWindowCreateVoicemail",
                                         "DisableCreateVoicemail", "EnableCreateVoicemail"};

class WindowModeTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        m_framework.setService(QarnUnified::TelemetryService::TypeName, m_telemetry);
    }

    static bool Registered(const std::string& name) {
        const std::vector<std::string> commands = pluginutils::sim::registeredCommands();
        return std::find(commands.begin(), commands.end(), name) != commands.end();
    }

    std::vector<std::string> TelephonyCalls() const { return m_telephony->calls(); }

    std::shared_ptr<QarnUnified::sim::SimTelemetryService> m_telemetry =
        std::make_shared<QarnUnified::sim::SimTelemetryService>();
};

// Each sign-in makes the hub screen anew: the four commands that hold the old view go
// with it, and the old view's window is destroyed before the new view is made.
TEST_F(WindowModeTest, EverySignInRebuildsTheHubScreenAndRemovesItsFourCommands) {
    SignIn();
    const std::shared_ptr<hubwindowtest::FakeHubScreen> first = m_hubWindowFactory->hubScreen;
    for (const char* name : kViewCommands) {
        pluginutils::CommandManager::instance()->addCommand(std::make_shared<ViewCommand>(name));
    }
    m_calls->clear();
    LoginSuccess();
    for (const char* name : kViewCommands) {
        EXPECT_FALSE(Registered(name)) << name;
    }
    const std::vector<std::string> rebuild = Calls("HubScreen.DestroyView");
    ASSERT_EQ(rebuild.size(), 1u);
    EXPECT_EQ(IsWindow(first->window), FALSE);
    EXPECT_NE(m_hubWindowFactory->hubScreen, first);
    EXPECT_NE(IsWindow(m_hubWindowFactory->hubScreen->window), FALSE);
    EXPECT_EQ(Calls("Factory.CreateHubScreenView").size(), 1u);
}

// "UpdateSizeCmd" is registered at a one-window sign-in for the hub window, once however
// often the user signs in, not in the classic mode, and goes with the hub window.
TEST_F(WindowModeTest, TheSizeCommandBelongsToTheOneWindowModeAndGoesWithTheHubWindow) {
    SignIn();
    LoginSuccess();
    EXPECT_EQ(Calls("Objects.CreateUpdateSizeCommand"),
              (std::vector<std::string>{"Objects.CreateUpdateSizeCommand(hub window)",
                                        "Objects.CreateUpdateSizeCommand(hub window)"}));
    const std::vector<std::string> commands = pluginutils::sim::registeredCommands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "UpdateSizeCmd"), 1);
    EXPECT_TRUE(pluginutils::CommandManager::instance()->runCommandByName("UpdateSizeCmd", nullptr));
    EXPECT_EQ(Calls("UpdateSizeCmd.execute").size(), 1u);
    Unload();
    EXPECT_FALSE(Registered("UpdateSizeCmd"));
}

TEST_F(WindowModeTest, TheClassicModeRegistersNoSizeCommandAndReportsClassic) {
    m_framework.config()->set(L"UXModel", L"Classic");
    SignIn();
    EXPECT_FALSE(Registered("UpdateSizeCmd"));
    ASSERT_EQ(Calls("Factory.CreateHubScreenView").size(), 1u);
    EXPECT_TRUE(
        Calls("Factory.CreateHubScreenView").front().starts_with("Factory.CreateHubScreenView(classic"));
    ASSERT_FALSE(m_telemetry->sent().empty());
    bool classic = false;
    for (const auto& event : m_telemetry->sent()) {
        for (const auto& [key, value] : event.values) {
            classic = classic || value == "Classic";
        }
    }
    EXPECT_TRUE(classic);
}

// The appearance report names only three themes; the distinct theme (3) sends the empty
// text.
TEST_F(WindowModeTest, TheAppearanceReportSendsTheEmptyTextForTheDistinctTheme) {
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Distinct);
    SignIn();
    bool emptyTheme = false;
    bool modern = false;
    for (const auto& event : m_telemetry->sent()) {
        for (const auto& [key, value] : event.values) {
            emptyTheme = emptyTheme || (value.empty());
            modern = modern || value == "Modern";
        }
    }
    EXPECT_TRUE(emptyTheme);
    EXPECT_TRUE(modern);
}

// The theme's change, reported from a framework thread, reloads the skin on the UI
// thread and lays the tab rail out again.
TEST_F(WindowModeTest, AThemeChangeFromAFrameworkThreadReloadsTheSkinOnTheUiThread) {
    SignIn();
    m_calls->clear();
    const std::size_t loads = OQ::sim::skinLoads().size();
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Dark);
    QarnUnified::sim::raiseOnWorkerThread([this] { m_framework.config()->set(L"ThemeSchema", L"Dark"); });
    EXPECT_EQ(OQ::sim::skinLoads().size(), loads);
    EXPECT_TRUE(Calls("HubScreen.UpdateTabRailLayout").empty());
    win32::sim::pump();
    ASSERT_EQ(OQ::sim::skinLoads().size(), loads + 1);
    EXPECT_EQ(OQ::sim::skinLoads().back().resource, L"SKIN_DARK.XML");
    EXPECT_EQ(Calls("HubScreen.UpdateTabRailLayout").size(), 1u);
}

// The connected telephony service starts the problem-report listener once, follows the
// device and sets the video background; a second connected report while that is
// followed does nothing, also when no device was there the first time.
TEST_F(WindowModeTest, ASecondConnectedReportChangesNothing) {
    for (const bool device : {true, false}) {
        m_telephony->setDevicePresent(device);
        SignIn();
        ASSERT_EQ(m_plugin->loggedIn(), S_OK);
        m_telephony->clearCalls();
        m_calls->clear();
        const std::size_t deviceSubscribers = m_telephony->deviceChangeSubscriberCount();
        QarnUnified::sim::raiseOnWorkerThread(
            [this] { m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED); });
        win32::sim::pump();
        EXPECT_EQ(*m_calls,
                  (std::vector<std::string>{"Objects.CreatePrtListener(hub)", "PrtListener.Start"}));
        EXPECT_EQ(TelephonyCalls().size(), 1u);
        EXPECT_EQ(m_telephony->deviceChangeSubscriberCount(), deviceSubscribers + 1);
        EXPECT_EQ(m_telephony->securePhoneSubscriberCount(), device ? 1u : 0u);
        m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
        win32::sim::pump();
        EXPECT_EQ(m_calls->size(), 2u) << device;
        EXPECT_EQ(TelephonyCalls().size(), 1u) << device;
        EXPECT_EQ(m_telephony->deviceChangeSubscriberCount(), deviceSubscribers + 1) << device;
        Unload();
        EXPECT_EQ(Calls("PrtListener.Stop").size(), 0u);
        TearDown();
        SetUp();
    }
}

// The library's listener, made at the first connected report, hears the administrator's
// request on the framework's thread and has the hub window create the problem report
// with the telephony trigger; it is taken off the telephony service before the object
// goes, so the service never keeps code of a library that may be unloaded.
TEST_F(WindowModeTest, TheLibrarysProblemReportListenerReachesTheHubWindowUntilTheObjectGoes) {
    m_objects->realPrtListener = true;
    SignIn();
    ASSERT_EQ(m_plugin->loggedIn(), S_OK);
    m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
    win32::sim::pump();
    ASSERT_EQ(m_telephony->prtObserverCount(), 1u);
    m_calls->clear();
    std::size_t heard = 0;
    QarnUnified::sim::raiseOnWorkerThread([this, &heard] { heard = m_telephony->requestProblemReport(); });
    EXPECT_TRUE(Calls("Menus.OnCreateProblemReport").empty());
    win32::sim::pump();
    EXPECT_EQ(heard, 1u);
    EXPECT_EQ(Calls("Menus.OnCreateProblemReport"),
              (std::vector<std::string>{"Menus.OnCreateProblemReport(" +
                                        hubwindowtest::Number(WM_HUB_REPORT_PROBLEM_TELEPHONY) + ")"}));
    Unload();
    Release();
    EXPECT_EQ(m_telephony->prtObserverCount(), 0u);
}

// Another status ends both telephony subscriptions; the listener stays and is not made
// again at the next connection.
TEST_F(WindowModeTest, ADisconnectedReportEndsBothSubscriptionsAndKeepsTheListener) {
    SignIn();
    ASSERT_EQ(m_plugin->loggedIn(), S_OK);
    const std::size_t deviceSubscribers = m_telephony->deviceChangeSubscriberCount();
    m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
    win32::sim::pump();
    m_telephony->reportConnectionStatus(static_cast<QarnUnified::TelephonyService::ConnectionStatus>(1));
    win32::sim::pump();
    EXPECT_EQ(m_telephony->deviceChangeSubscriberCount(), deviceSubscribers);
    EXPECT_EQ(m_telephony->securePhoneSubscriberCount(), 0u);
    m_calls->clear();
    m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
    win32::sim::pump();
    EXPECT_TRUE(Calls("Objects.CreatePrtListener").empty());
    EXPECT_EQ(m_telephony->deviceChangeSubscriberCount(), deviceSubscribers + 1);
    EXPECT_EQ(m_telephony->securePhoneSubscriberCount(), 1u);
}

TEST_F(WindowModeTest, TheVideoBackgroundFollowsTheBlurSettings) {
    struct Case {
        const wchar_t* enable;  // null: unset
        const wchar_t* value;
        bool virtualEnvironment;
        std::string call;
    };
    const Case cases[] = {
        {nullptr, L"TRUE", false, "setVideoBackgroundMode(10)"},
        {L"false", L"true", false, "setVideoBackgroundMode(0)"},
        {nullptr, L"true", true, "setVideoBackgroundMode(0)"},
    };
    for (const Case& c : cases) {
        if (c.enable != nullptr) {
            m_framework.config()->set(L"EnableBlurVideoBackground", c.enable);
        }
        m_framework.config()->set(L"BlurVideoBackgroundValue", c.value);
        pluginutils::sim::setVirtualEnvironment(c.virtualEnvironment);
        SignIn();
        ASSERT_EQ(m_plugin->loggedIn(), S_OK);
        m_telephony->clearCalls();
        m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
        win32::sim::pump();
        EXPECT_EQ(TelephonyCalls(), (std::vector<std::string>{c.call})) << c.call;
        Unload();
        TearDown();
        m_framework.config()->unset(L"EnableBlurVideoBackground");
        SetUp();
    }
}

// Phone numbers become links only for a set value that reads as true.
TEST_F(WindowModeTest, TheNumberToUriFormatNeedsASetTrueValue) {
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"true", "links"}, {L"false", "empty"}, {nullptr, "empty"}};
    for (const auto& [value, format] : cases) {
        if (value != nullptr) {
            m_framework.config()->set(L"EnableConvertNumberToURI", value);
        }
        SignIn();
        EXPECT_EQ(Calls("ImpServices.SetPhoneNumberReplacementFormat").back(),
                  "ImpServices.SetPhoneNumberReplacementFormat(" + format + ")");
        Unload();
        TearDown();
        m_framework.config()->unset(L"EnableConvertNumberToURI");
        SetUp();
    }
}

// While another plug-in shows its room-chat tab only the hub's search box searches
// rooms; otherwise both boxes get the prompt of the telephony in use.
TEST_F(WindowModeTest, TheSearchPromptsFollowTheRoomChatTabAndTheTelephony) {
    SignIn();
    struct Case {
        const char* command;
        bool tamrok;
        std::vector<std::string> prompts;
    };
    const Case cases[] = {
        {"TRUE", false, {"\"Search for a room\""}},
        {nullptr, false, {"\"Search\"", "\"Search\""}},
        {nullptr, true, {"\"Search or call\"", "\"Search or call\""}},
    };
    for (const Case& c : cases) {
        pluginutils::sim::setTamrokOrP2PEnabled(c.tamrok);
        m_host.clearJournal();
        auto context = std::make_shared<QuelvoSelectionContextStruct>();
        if (c.command != nullptr) {
            context->SetProperty(L"RoomChatTabShow", L"TRUE");
        }
        pluginutils::CommandManager::instance()->runCommandByName("SwitchRoomChatTabCommand", context);
        std::vector<std::string> prompts;
        for (const std::string& call : HostCalls("ISearchAreaHost.SetPromptText(")) {
            prompts.push_back(call.substr(call.find(", ") + 2, call.size() - call.find(", ") - 3));
        }
        EXPECT_EQ(prompts, c.prompts) << c.tamrok;
    }
}

}  // namespace
}  // namespace plugintest
