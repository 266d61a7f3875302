// The hub window's creation and destruction: what it wires up, in which order, and what
// it undoes; its subscriptions reach it on the UI thread; it goes without the services
// and subsystems that are missing.

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include "hubwindowtest.h"
#include "lifecycle/lifecycleview.h"
#include "pluginresources/sim.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/recordingcommand.h"

namespace hubwindowtest {
namespace {

// Covers the life of the window from its creation to after its release. The services are provided
// here, but Create() is left to each test, because several have to remove a service, withhold a
// subsystem or add a subscriber first. What the window did is then read from the subscription
// journal, the services' own journals and m_calls, whose order counts.
class HubWindowLifecycleTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        m_framework.setService(QarnUnified::TelephonyService::TypeName, m_telephony);
        m_framework.setService(QarnUnified::LoggerService::TypeName, m_logger);
    }

    // The test shares ownership of the three services with the framework. Their journals can
    // therefore still be read after a service was taken out of the framework or the window was
    // released.
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimTelephonyService> m_telephony =
        std::make_shared<QarnUnified::sim::SimTelephonyService>();
    std::shared_ptr<QarnUnified::sim::SimLoggerService> m_logger =
        std::make_shared<QarnUnified::sim::SimLoggerService>();
};

TEST_F(HubWindowLifecycleTest, CreationMakesTheSubscriptionsAndTheObjectsInOrder) {
    Create();
    // The whole journal is compared, so a subscription that is added, dropped or moved in the
    // window's creation has to be changed here too, and with it the nine disconnects in the
    // destruction test.
    EXPECT_EQ(QarnUnified::sim::subscriptionJournal(),
              (std::vector<std::string>{
                  "connect TelephonyService.videoBackgroundError",
                  "connect ConfigValue(DockedWindow)",
                  "connect ConfigValue(DockedWindowPosition)",
                  "connect ConfigValue(ScreenReaderSupportEnabled)",
                  "connect ConfigValue(TelemetryEnabledUserPreference)",
                  "connect ConfigValue(TelemetryEnabled)",
                  "connect ConfigValue(ShowTabLabel)",
                  "connect ConfigValue(QuelvoHelpLink)",
                  "connect PasswordChangeCapability",
              }));
    // The order shows what depends on what: the automation object exists before the task-bar
    // button gets its runtime, the certificate handler gets its logger and configuration right
    // after it is made, and the menus are told the configured states after they were created. The
    // notification-area menu comes last and is given the window's 96 dpi at once.
    EXPECT_EQ(*m_calls, (std::vector<std::string>{
                            "Factory.CreateTaskBarButton",
                            "Factory.CreateAutomation",
                            "TaskBarButton.SetRuntime",
                            "Factory.CreateMenus",
                            "Factory.CreateTaskBarIcon",
                            "Factory.CreateShortcuts",
                            "Shortcuts.RegisterShortcuts",
                            "Factory.CreateInvalidCertificateHandler",
                            "CertificateHandler.setLogger",
                            "CertificateHandler.setConfigService",
                            "Factory.CreateProxyAuthenticationCallback",
                            "Factory.CreateLoggerObserver",
                            "Factory.CreateProxySettingsMonitor",
                            "Factory.CreatePasswordListener",
                            "Menus.OnScreenReaderConfigChanged",
                            "Menus.onEnableKorvathQuelvoHelpChanged",
                            "Factory.CreateNotificationAreaMenu(96)",
                            "NotificationAreaMenu.SetDpi(96)",
                        }));
    // Three callbacks are left with the framework. The window has to take each of them back when
    // it is destroyed, or the framework would go on holding them for a window that is gone.
    EXPECT_EQ(m_system->calls(),
              (std::vector<std::string>{
                  "InvalidCertificateCallbackRegistrar.addCallback(InvalidCertificateCallback)",
                  "ProxySettings.addProxyCallback(ProxyCallback)",
                  "SystemService.addPasswordResetCallback(PasswordResetCallback)",
              }));
    EXPECT_EQ(m_logger->observerCount(), 1u);
    EXPECT_EQ(pluginutils::sim::registeredWindows().at(L"HubWindow"), Window());
    const auto jumpList = pluginutils::sim::taskBarMenuItems();
    ASSERT_EQ(jumpList.size(), 2u);
    EXPECT_EQ(jumpList[0].argument, L"exit");
    EXPECT_EQ(jumpList[0].title, L"Exit Korvath Quelvo");
    EXPECT_TRUE(jumpList[1].separator);
    EXPECT_EQ(pluginutils::sim::runningTimers().size(), 1u);  // the memory logger
    EXPECT_EQ(OQ::sim::elements(vexaGetDlgItem(m_window->m_hVexaWnd, 22322)).front().hint,
              L"Settings and more");
    // The host gives one id for each menu command, so the number of requests has to equal the
    // number of commands.
    EXPECT_EQ(HostCalls("IPluginRuntime.NewId").size(), kHubMenuCommandCount);
    const auto window = win32::sim::windows().front();
    EXPECT_EQ(window.text, L"Korvath Quelvo");
    // The window has no system maximise box. Maximising is done by its own caption button and by a
    // double click on the caption title.
    EXPECT_EQ(window.style & WS_MAXIMIZEBOX, 0u);
}

// The password listener's subscription ends between the third and the fourth;
// "ForceLogoutTimerDesktop", which the sign-in made, is not this window's to end.
TEST_F(HubWindowLifecycleTest, DestructionEndsTheNineSubscriptionsInItsOrderAndUndoesTheRest) {
    // This subscriber stands for one made elsewhere on the same configuration service. It is
    // connected before the window exists and must still be counted after the destruction, which
    // shows that the window ends its own connections and does not clear the service.
    m_framework.config()
        ->getConfigValue(L"ForceLogoutTimerDesktop")
        ->getNotifiers()
        ->getValueChangedNotifier()
        ->connect([] {});
    // The command is registered by the test and not by the window, yet the window's destruction
    // takes it out of the command manager: the list of registered commands is empty at the end.
    pluginutils::CommandManager::instance()->addCommand(
        std::make_shared<pluginutils::sim::RecordingCommand>("UpdateSizeCmd"));
    Create();
    // Clearing after the creation leaves just the destruction's calls in the journals, so the
    // expected lists hold no connects and no factory calls.
    ClearJournals();
    ASSERT_TRUE(DestroyWindow(Window()));
    EXPECT_EQ(QarnUnified::sim::subscriptionJournal(),
              (std::vector<std::string>{
                  "disconnect TelephonyService.videoBackgroundError",
                  "disconnect ConfigValue(DockedWindow)",
                  "disconnect ConfigValue(DockedWindowPosition)",
                  "disconnect PasswordChangeCapability",
                  "disconnect ConfigValue(ScreenReaderSupportEnabled)",
                  "disconnect ConfigValue(TelemetryEnabledUserPreference)",
                  "disconnect ConfigValue(TelemetryEnabled)",
                  "disconnect ConfigValue(ShowTabLabel)",
                  "disconnect ConfigValue(QuelvoHelpLink)",
              }));
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ForceLogoutTimerDesktop"), 1u);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{
                            "Menus.DestroyChangePasswordDialog",
                            "Menus.DestroyOwnedWindows",
                            "CertificateHandler.stop",
                        }));
    const std::vector<std::string>& calls = m_system->calls();
    // The last three calls are the removals, in the reverse order of the creation: password,
    // proxy, certificate. Taking them from the end leaves out anything the service recorded
    // earlier.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{
                  "SystemService.removePasswordResetCallback(PasswordResetCallback)",
                  "ProxySettings.removeProxyCallback(ProxyCallback)",
                  "InvalidCertificateCallbackRegistrar.removeCallback(InvalidCertificateCallback)",
              }));
    EXPECT_EQ(m_logger->observerCount(), 0u);
    EXPECT_TRUE(m_system->proxyCallbacks().empty());
    EXPECT_TRUE(pluginutils::sim::registeredWindows().empty());
    EXPECT_TRUE(pluginutils::sim::taskBarMenuItems().empty());
    EXPECT_EQ(pluginutils::sim::registeredCommands(), std::vector<std::string>{});
}

TEST_F(HubWindowLifecycleTest, NotificationsFromAWorkerReachTheMenusOnTheUiThreadWhileTheWindowLives) {
    Create();
    ClearJournals();
    std::vector<std::thread::id> ranOn;
    // The three changes are raised away from the UI thread. Nothing may reach the menus at that
    // moment, because they belong to the UI thread. The calls appear when that thread pumps its
    // queue.
    QarnUnified::sim::raiseOnWorkerThread([&] {
        m_framework.config()->set(L"ShowTabLabel", L"TRUE");
        m_framework.config()->set(L"DockedWindow", L"TRUE");
        m_telephony->raiseVideoBackgroundError();
    });
    EXPECT_TRUE(m_calls->empty());
    win32::sim::pump();
    // Three changes were raised but two calls are expected: the change of ShowTabLabel leads to no
    // call on the menus. The other two keep the order in which they were raised.
    EXPECT_EQ(*m_calls, (std::vector<std::string>{
                            "Menus.OnDockedWindowConfigChanged",
                            "Menus.OnVbgError",
                        }));

    ClearJournals();
    QarnUnified::sim::raiseOnWorkerThread(
        [&] { m_framework.config()->set(L"QuelvoHelpLink", L"https://help"); });
    // The step is already queued when the window is released, so it has to find out for itself
    // that the window is gone. A step that simply used the window would touch freed memory.
    m_window.reset();  // gone before the step runs: it does nothing
    win32::sim::pump();
    EXPECT_TRUE(m_calls->empty());
}

TEST_F(HubWindowLifecycleTest, ThePasswordCapabilityEnablesTheMenuItemAndTheProxySettingsReachTheFramework) {
    Create();
    ClearJournals();
    // The change of the capability is also delivered through the queue. It arrives at the host's
    // menu as a state update that disables the item.
    m_system->setPasswordChangeAllowed(false);
    win32::sim::pump();
    EXPECT_EQ(HostCalls("IQuelvoShellMenu."),
              (std::vector<std::string>{"IQuelvoShellMenu.updateMenuItemState(900, 1, false, false)"}));

    m_factory->proxySettingsMonitor->onChanged();
    EXPECT_EQ(m_system->calls().back(), "ProxySettings.onSystemProxySettingsChanged()");
    const std::size_t calls = m_system->calls().size();
    // The callback is copied while the window still exists, so that it can be called after the
    // window's release, as a late notice from the monitor would be.
    const auto onChanged = m_factory->proxySettingsMonitor->onChanged;
    DestroyWindow(Window());
    m_window.reset();
    onChanged();
    // The destruction adds three calls for the callbacks it removes. The late notice must add
    // nothing: had it got through to the proxy settings, the count would have grown by four.
    EXPECT_EQ(m_system->calls().size(), calls + 3);  // the three removals; no notice
}

TEST_F(HubWindowLifecycleTest, TheWindowAndTheNotificationIconShowTheHostsMainIcon) {
    // The handle is made up and serves as a key: the host names this module and resource 113 as
    // the main icon, and both sizes are stored under the same pair.
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(0x7000);
    m_host.setHostIcon(L"MainIcon", module, 113);
    const HICON large =
        pluginresources::sim::addIcon(module, 113, pluginresources::IconsUtils::IconSize::Large);
    const HICON small =
        pluginresources::sim::addIcon(module, 113, pluginresources::IconsUtils::IconSize::Small);
    Create();
    EXPECT_EQ(win32::sim::windowIcon(Window(), ICON_BIG), large);
    EXPECT_EQ(win32::sim::windowIcon(Window(), ICON_SMALL), small);
    ASSERT_EQ(win32::sim::notificationIcons().size(), 1u);
    // The notification icon takes the large version, although the window itself uses both sizes.
    EXPECT_EQ(win32::sim::notificationIcons()[0].icon, large);
}

TEST_F(HubWindowLifecycleTest, WithoutBothSizesOfTheMainIconTheWindowKeepsItsIcons) {
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(0x7000);
    m_host.setHostIcon(L"MainIcon", module, 113);
    // Just the large icon is provided. The window then sets neither of the two, so it never shows
    // the new icon in one place and the old one in another.
    pluginresources::sim::addIcon(module, 113, pluginresources::IconsUtils::IconSize::Large);
    Create();
    EXPECT_EQ(win32::sim::windowIcon(Window(), ICON_BIG), nullptr);
    EXPECT_EQ(win32::sim::windowIcon(Window(), ICON_SMALL), nullptr);
}

TEST_F(HubWindowLifecycleTest, TheWindowObservesTheLifecycleViewWithoutBeingKeptAliveByIt) {
    Create();
    ShowWindow(Window(), SW_SHOW);
    const auto view = LifecycleView::Create(
        std::make_shared<VexaWindowHandle>(vexaGetDlgItem(m_window->m_hVexaWnd, 20104)));
    ASSERT_NE(view, nullptr);
    m_window->RegisterLifecycleObserver(view);
    // The requested height is not taken over as it stands: the window ends up 735 high after a
    // request for 100. This shows that the view's request passed through the window's own sizing.
    view->OnSizeRequested(0, 100);
    RECT rect;
    GetWindowRect(Window(), &rect);
    EXPECT_EQ(rect.bottom - rect.top, 735);
    DestroyWindow(Window());
    m_window.reset();
    view->OnSizeRequested(0, 100);  // the entry of the window that went is passed by

    // This window lives on the stack without a shared_ptr. Registering needs a weak reference to
    // the window, which cannot be made without a shared owner, so the call throws. A window must
    // therefore be owned by a shared_ptr before it is registered as an observer.
    CHubWindow unowned(m_factory);
    EXPECT_THROW(unowned.RegisterLifecycleObserver(view), std::bad_weak_ptr);
}

TEST_F(HubWindowLifecycleTest, UnregisteringTheCertificateHandlerTwiceIsHarmless) {
    Create();
    ClearJournals();
    m_window->unregisterInvalidCertificateHandler();
    // The first call stops the handler and lets go of it. The second finds none, so it stops
    // nothing and passes null to the registrar, which accepts it. That is why the journal shows a
    // single stop but two removals.
    m_window->unregisterInvalidCertificateHandler();
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"CertificateHandler.stop"}));
    const std::vector<std::string>& calls = m_system->calls();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{
                  "InvalidCertificateCallbackRegistrar.removeCallback(InvalidCertificateCallback)",
                  "InvalidCertificateCallbackRegistrar.removeCallback(null)",
              }));
    EXPECT_TRUE(m_system->certificateCallbacks().empty());

    // Without a registrar nothing is removed and nothing logged.
    m_system->setCertificateRegistrarOffered(false);
    // calls refers to the service's own list and not to a copy, so its size here includes the two
    // removals above.
    const std::size_t before = calls.size();
    m_host.clearJournal();
    m_window->unregisterInvalidCertificateHandler();
    EXPECT_EQ(m_system->calls().size(), before);
    EXPECT_FALSE(Logged(L"UnRegister InvalidCertificateHandler"));
}

TEST_F(HubWindowLifecycleTest, WithoutAConfigurationServiceTheWindowFollowsNoValueAndSaysSo) {
    m_framework.setService(QarnUnified::ConfigService::TypeName, nullptr);
    Create();
    // Two of the nine subscriptions do not come from the configuration and are still made. The
    // other seven are left out together, with one log line for all of them.
    EXPECT_EQ(QarnUnified::sim::subscriptionJournal(), (std::vector<std::string>{
                                                           "connect TelephonyService.videoBackgroundError",
                                                           "connect PasswordChangeCapability",
                                                       }));
    EXPECT_TRUE(Logged(L"No configuration service: the window follows no configuration value."));
    // The certificate handler is still created and is told explicitly that there is no
    // configuration service.
    EXPECT_NE(std::find(m_calls->begin(), m_calls->end(), "CertificateHandler.setConfigService(null)"),
              m_calls->end());
    // The destruction runs with the service still missing, so it must not try to end the seven
    // subscriptions that were never made.
    DestroyWindow(Window());
    EXPECT_TRUE(pluginutils::sim::registeredWindows().empty());
}

TEST_F(HubWindowLifecycleTest, WithoutASystemServiceTheDestructionSkipsWhatNeedsIt) {
    Create();
    // The service disappears between the creation and the destruction, while its three callbacks
    // are still registered. The window can no longer reach it to remove them, so it logs that they
    // stay and carries on with the rest, such as taking itself out of the registered windows.
    m_framework.setService(QarnUnified::SystemService::TypeName, nullptr);
    const std::size_t calls = m_system->calls().size();
    DestroyWindow(Window());
    EXPECT_EQ(m_system->calls().size(), calls);
    EXPECT_TRUE(
        Logged(L"No system service: the password listener and the callbacks stay with the framework."));
    EXPECT_TRUE(pluginutils::sim::registeredWindows().empty());
}

TEST_F(HubWindowLifecycleTest, WithoutTheLaterSubsystemsEachStepIsSkippedWithALogLine) {
    for (const Made kind :
         {Made::TaskBarButton, Made::Automation, Made::Menus, Made::TaskBarIcon, Made::Shortcuts,
          Made::CertificateHandler, Made::ProxyCallback, Made::LoggerObserver, Made::ProxySettingsMonitor,
          Made::PasswordListener, Made::NotificationAreaMenu}) {
        // A withheld kind is one the factory does not deliver. All eleven are taken away at once,
        // so the creation also has to cope when one missing object depends on another.
        m_factory->withhold(kind);
    }
    Create();
    for (const wchar_t* line : {L"The keyboard shortcuts are not available; skipped.",
                                L"The certificate prompts are not available; skipped.",
                                L"Failed to register proxy credentials observer",
                                L"The password listener is not available; skipped.",
                                L"The hub window's menus are not available; skipped.",
                                L"The notification-area menu is not available; skipped."}) {
        // The lines hold plain ASCII, so copying them character by character into a narrow string
        // is enough for the failure message.
        EXPECT_TRUE(Logged(line)) << std::string(line, line + std::wcslen(line));
    }
    // Without the certificate handler, the proxy callback and the password listener there is
    // nothing to register, so the system service must not be called at all, not even with null.
    EXPECT_EQ(m_system->calls(), std::vector<std::string>{});
    EXPECT_EQ(m_logger->observerCount(), 0u);
    // These messages would normally use the withheld objects: activation needs the shortcuts and
    // the task-bar icon, closing logs through the automation object, and the hot key goes to the
    // shortcuts. The test passes when the window gets through them and through its destruction
    // without any.
    ShowWindow(Window(), SW_SHOW);
    Send(WM_SYSCOMMAND, SC_CLOSE);
    Send(WM_HOTKEY, 0xB001);
    DestroyWindow(Window());
    EXPECT_TRUE(pluginutils::sim::registeredWindows().empty());
}

}  // namespace
}  // namespace hubwindowtest
