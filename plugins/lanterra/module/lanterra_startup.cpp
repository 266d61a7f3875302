// CLanterra: initPlugin, in its order. Later steps rely on what the earlier ones built:
// the automation instances, the ids and host interfaces, the broker, the layout
// resource, the service factory, the power monitor, the hub window, the adapter, the
// commands, the analytics settings, the life cycle, Direct2D and the theme.

#include "common/bambi.h"
#include "common/comboundary.h"
#include "common/configchangelistener.h"
#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/showhubwindowcommand.h"
#include "lifecycle/lifecyclecontrolleradapter.h"
#include "lifecycle/listeners/powermonitorhandler.h"
#include "module/analyticssettings.h"
#include "module/automationport.h"
#include "module/lanterra.h"
#include "module/logoutcommand.h"
#include "module/relaunchcommand.h"
#include "module/switchroomchattabcommand.h"
#include "oq/direct2dcontext.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "pluginutils/commandmanager.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationhost.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/registryutils.h"
#include "quelvoutils/stringutils.h"
#include "quelvoutils/systemutils.h"
#include "signin/vexawindowhandle.h"
#include "systemmonitor/systemmonitorfactory.h"
#include "text/lifecycleresourceloader.h"

namespace {

constexpr const wchar_t* kLayoutResource = L"VEXARES.XML";
constexpr const wchar_t* kServiceFactoryName = L"QuelvoServiceFactory";
constexpr const wchar_t* kAutomationPortKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\LogPlayerPort";
constexpr UINT kHubWindowTemplate = 20001;
constexpr int kSignInFrame = 20104;
constexpr int kDefaultDpi = 96;

const wchar_t* HResultText(HRESULT result) {
    switch (result) {
        case S_OK:
            return L"S_OK";
        case E_FAIL:
            return L"E_FAIL";
        case E_NOTIMPL:
            return L"E_NOTIMPL";
        default:
            return L"???";
    }
}

}  // namespace

HRESULT CLanterra::initPlugin(IPluginRuntime* runtime, IServiceFactoryProvider* provider) try {
    if (runtime == nullptr) {
        return S_OK;
    }
    HostLog({runtime, LogLevel::Info, "CLanterra::initPlugin"}, L"Lanterra initializing...");
    m_runtime = runtime;
    if (m_runtime->IsAutomationMode()) {
        StartAutomation();
    }
    m_serviceProvider = provider;
    m_hubId = m_runtime->NewId();
    m_hubSearchAreaId = m_runtime->NewId();
    m_dockSearchAreaId = m_runtime->NewId();
    m_runtime->QueryInterface(IMessageBoxHost::iid, m_messageBoxHost.ReleaseAndGetVoidAddressOf());
    m_runtime->QueryInterface(IHubHost::iid, m_hubHost.ReleaseAndGetVoidAddressOf());
    m_runtime->QueryInterface(ISearchAreaHost::iid, m_searchAreaHost.ReleaseAndGetVoidAddressOf());
    // The broker takes a reference of its own; this one goes when initPlugin returns.
    com::ComPtr<IMessageBoxHost> brokerHost;
    m_runtime->QueryInterface(IMessageBoxHost::iid, brokerHost.ReleaseAndGetVoidAddressOf());
    m_bambiController =
        std::make_shared<Bambi>(brokerHost.Get(), static_cast<IQuelvoPlugin*>(this), m_runtime);
    LoadLayoutResource();
    ObtainServiceFactory();
    if (m_serviceFactory == nullptr) {
        return S_OK;
    }
    RegisterPowerMonitor();
    const HVEXAWND signInFrame = showUI();
    m_lifecycleAdapter = std::make_shared<LifecycleControllerAdapter>(this, m_runtime);
    RegisterCommands();
    SubscribeAnalyticsSettings();
    BuildLifecycle(signInFrame);
    Direct2dContext::initDirect2D(HubWindowDpi());
    if (m_lifecycleController) {
        StartLifecycle();
    } else {
        LogMissingLifecycleInputs();
    }
    SubscribeTheme();
    return S_OK;
} catch (...) {
    return ComBoundary(runtime, "CLanterra::initPlugin");
}

// Only a port from 1 to 65534 is taken; with any other text the listener, host and
// client stay off. The listener runs its own thread, which unload stops and joins.
void CLanterra::StartAutomation() {
    quelvoutils::AutomationUtils::InitInstances(m_runtime);
    m_automationInstances = true;
    const std::wstring text = quelvoutils::RegistryUtils::readRegistryKeyStringValue(
        HKEY_CURRENT_USER, kAutomationPortKey, L"", KEY_READ);
    const std::optional<std::uint32_t> port = AutomationPortFromText(text);
    if (!port) {
        HostLog({m_runtime, LogLevel::Warning, "CLanterra::initPlugin"}, L"The automation port \"", text,
                L"\" is not a number from 1 to 65534; UI automation stays off.");
        return;
    }
    quelvoutils::AutomationUtils::GetTestInstance()->StartAutomationListener(*port);
    quelvoutils::AutomationUtils::GetHostInstance()->StartAutomationHost(*port + 1);
    quelvoutils::AutomationUtils::GetClientInstance()->StartAutomationClient(*port + 1);
}

void CLanterra::LoadLayoutResource() {
    OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(PluginModule::Instance(), kLayoutResource,
                                                        m_runtime->GetLayoutLoadValue());
}

void CLanterra::ObtainServiceFactory() {
    if (m_serviceProvider == nullptr) {
        return;
    }
    const com::Bstr name(kServiceFactoryName);
    m_serviceFactory = m_serviceProvider->GetServiceFactory(name.Get());
}

void CLanterra::RegisterPowerMonitor() {
    m_powerMonitor = std::make_shared<PowerMonitorHandler>(m_runtime);
    QarnSystemMonitor::SystemMonitorFactory::getInstance()->addPowerEventObserver(m_powerMonitor);
}

// The hub window and its window; the sign-in frame (the content panel) in which the
// life-cycle view shows the sign-in screens.
HVEXAWND CLanterra::showUI() {
    m_hubWindow = m_objects->CreateHubWindow();
    m_hubWindow->Init(m_runtime, this, this, m_serviceFactory, m_hubId);
    m_hubWindow->setZizurWindowName(L"HubWindow");
    OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(PluginModule::Instance(), kHubWindowTemplate, nullptr,
                                                        m_hubWindow.get());
    if (quelvoutils::SystemUtils::isPerMonitorDPI()) {
        const HRESULT result = quelvoutils::SystemUtils::enableNonClientDpiScaling(m_hubWindow->m_hWnd);
        HostLog({m_runtime, LogLevel::Trace, "CLanterra::showUI"}, L"EnableNonClientDpiScaling returned ",
                HResultText(result));
    }
    if (m_automationInstances) {
        quelvoutils::AutomationUtils::GetTestInstance()->SetTargetWindow(m_hubWindow->m_hWnd);
    }
    return vexaGetDlgItem(m_hubWindow->m_hVexaWnd, kSignInFrame);
}

// The manager keeps the commands; unload removes them by name.
void CLanterra::RegisterCommands() {
    pluginutils::CommandManager* manager = pluginutils::CommandManager::instance();
    manager->addCommand(std::make_shared<ShowHubWindowCommand>(m_hubWindow->m_hWnd));
    manager->addCommand(std::make_shared<RelaunchCommand>(m_runtime));
    manager->addCommand(
        std::make_shared<SwitchRoomChatTabCommand>([self = std::weak_ptr<CLanterra>(m_self)](bool show) {
            if (const std::shared_ptr<CLanterra> alive = self.lock()) {
                alive->onSwitchRoomChatTab(show);
            }
        }));
    manager->addCommand(std::make_shared<LogoutCommand>(m_runtime, m_serviceFactory));
}

// Until the first login success. Each listener calls back once now and after every
// change; the problem-report setting reaches the hub window on the UI thread.
void CLanterra::SubscribeAnalyticsSettings() {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (!config) {
        return;
    }
    IPluginRuntime* runtime = m_runtime;
    m_analyticsUrlListener = ConfigChangeListener::create(
        ConfigKeys::AnalyticsServerUrl, config,
        [runtime](const ConfigValuePtr& value) { ApplyAnalyticsServerUrl(runtime, value); });
    m_analyticsListSizeListener = ConfigChangeListener::create(
        ConfigKeys::AnalyticsEventListSize, config,
        [runtime](const ConfigValuePtr& value) { ApplyAnalyticsEventListSize(runtime, value); });
    m_prtSettingListener = ConfigChangeListener::create(
        ConfigKeys::EnablePRT, config,
        [onChanged = CHubWindow::MakeWeakCallback(m_hubWindow, &CHubWindow::OnEnablePrtChanged)](
            const ConfigValuePtr&) { onChanged(); });
}

// With their last owner gone the listeners end their subscriptions.
void CLanterra::ReleaseAnalyticsListeners() {
    m_analyticsUrlListener.reset();
    m_analyticsListSizeListener.reset();
    m_prtSettingListener.reset();
}

// The loader and the frame are handed over; the object keeps no other reference.
void CLanterra::BuildLifecycle(HVEXAWND signInFrame) {
    m_lifecycleController = m_objects->CreateLifecycleController(
        m_runtime, std::make_shared<VexaWindowHandle>(signInFrame), GetSystemService(m_serviceFactory),
        GetConfigService(m_serviceFactory), GetContactService(m_serviceFactory),
        std::make_shared<LifecycleResourceLoader>(PluginModule::Instance(), m_runtime), m_bambiController,
        m_hubWindow);
}

void CLanterra::StartLifecycle() {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    m_impServicesSetter = m_objects->CreateImpServicesSetter(GetPresenceService(m_serviceFactory),
                                                             GetConfigService(m_serviceFactory), m_runtime,
                                                             system && system->isTeamMessagingMode());
    m_hubWindow->RegisterLifecycleObserver(m_lifecycleController->GetView());
    const std::shared_ptr<ILifecycleControllerObserver> adapter = m_lifecycleAdapter;
    m_lifecycleController->AddObserver(std::weak_ptr<IObserverObject>(adapter));
    m_lifecycleController->Start();
}

// The services are looked up again for the line; the resource loader is always made.
void CLanterra::LogMissingLifecycleInputs() {
    const auto text = [](bool present) {
        return quelvoutils::toString(present);
    };
    HostLog({m_runtime, LogLevel::Error, "CLanterra::initPlugin"},
            L"Failed to initialize lifecycle components. ", L"\nSystemService: ",
            text(GetSystemService(m_serviceFactory) != nullptr).c_str(), L"\nConfigService: ",
            text(GetConfigService(m_serviceFactory) != nullptr).c_str(), L"\nresourceLoader: ",
            text(true).c_str(), L"\npluginRuntime: ", text(m_runtime != nullptr).c_str(),
            L"\nmBambiControllerPtr: ", text(m_bambiController != nullptr).c_str(), L"\nm_pluginWindow: ",
            text(m_hubWindow != nullptr).c_str());
}

int CLanterra::HubWindowDpi() const {
    const int dpi = m_hubWindow ? vexaGetDPI(m_hubWindow->m_hVexaWnd) : 0;
    return dpi == 0 ? kDefaultDpi : dpi;
}

// For the whole run; the theme's change reaches ApplyThemeSkin on the UI thread.
void CLanterra::SubscribeTheme() {
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    if (!config) {
        return;
    }
    m_themeSubscription = config->getConfigValue(ConfigKeys::ThemeSchema)
                              ->getNotifiers()
                              ->getValueChangedNotifier()
                              ->connect(MakeWeakCallback(&CLanterra::ApplyThemeSkin));
    if (!SkinColorUtils::IsDefaultTheme()) {
        ApplyThemeSkin();
    }
}
