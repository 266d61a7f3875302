// CHubWindow: construction, Init, the sign-in state and the notification icon's tool tip.

#include "hubwindow/hubwindow.h"

#include <algorithm>

#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "hubwindow/hubwindowfactory.h"
#include "hubwindow/tray/traytooltip.h"
#include "oq/vexalocalizationhelper.h"
#include "signin/iobserverobject.h"

namespace {

constexpr UINT kProductLineString = 117;

}  // namespace

CHubWindow::CHubWindow() : CHubWindow(std::make_shared<HubWindowFactory>()) {}

// The factory is used at once, so it must not be null. Both objects get the window while it is
// still being constructed: shared_from_this throws until a shared_ptr owns it, and the runtime is
// still null.
CHubWindow::CHubWindow(std::shared_ptr<IHubWindowFactory> factory) : m_factory(std::move(factory)) {
    m_taskBarButton = m_factory->CreateTaskBarButton(*this);
    m_automation = m_factory->CreateAutomation(*this);
}

// The window is destroyed by then (WM_DESTROY undid what it set up); the members go in
// reverse order, then the notification-icon base removes the icon if it is still there.
// A window that outlives the object keeps no panel of it.
CHubWindow::~CHubWindow() {
    // Cleared before the panels and members go, so that a late FireLocalEvent does nothing and a
    // late ProductDisplayName returns an empty name.
    m_runtime = nullptr;
    m_hostPlugin = nullptr;
    m_plugin = nullptr;
    for (const std::shared_ptr<CContentBasePanel>& panel : {m_contentPanel, m_innerPanel}) {
        if (panel) {
            panel->UnsubclassWindow();
        }
    }
}

// A null runtime leaves the host interfaces and the command table empty, but the services are
// still looked up. m_runtime has to be set before the two helpers, which dereference it unchecked.
void CHubWindow::Init(IPluginRuntime* runtime, IQuelvoPlugin* hostPlugin, IHubWindowPlugin* plugin,
                      QarnUnified::ServiceFactory* serviceFactory, DWORD hubId) {
    m_runtime = runtime;
    m_positionMonitor.SetRuntime(runtime);
    if (m_taskBarButton) {
        m_taskBarButton->SetRuntime(runtime);
    }
    m_hostPlugin = hostPlugin;
    m_plugin = plugin;
    m_serviceFactory = serviceFactory;
    m_hubId = hubId;
    if (runtime != nullptr) {
        QueryHostInterfaces();
        FillMenuCommands();
    }
    m_configService = GetConfigService(serviceFactory);
    m_loggerService = GetLoggerService(serviceFactory);
    m_systemService = GetSystemService(serviceFactory);
    m_telephonyService = GetTelephonyService(serviceFactory);
}

// Each result is kept as it comes: a host that refuses an interface leaves it empty.
void CHubWindow::QueryHostInterfaces() {
    m_runtime->QueryInterface(IQuelvoShellMenu::iid, m_shellMenu.ReleaseAndGetVoidAddressOf());
    m_runtime->QueryInterface(IQuelvoShellMenuEvents::iid, m_shellMenuEvents.ReleaseAndGetVoidAddressOf());
    m_runtime->QueryInterface(IHubHost::iid, m_hubHost.ReleaseAndGetVoidAddressOf());
    m_runtime->QueryInterface(IMenuDrawHost::iid, m_menuDrawHost.ReleaseAndGetVoidAddressOf());
    m_runtime->QueryInterface(IHubStatusAreaHost::iid, m_statusAreaHost.ReleaseAndGetVoidAddressOf());
}

// The label arguments are made once for all the commands.
void CHubWindow::FillMenuCommands() {
    const std::vector<std::wstring> productName{ProductDisplayName()};
    const std::vector<std::wstring> noArguments;
    // Walked in fill order but stored by command, so this list decides the order in which NewId is
    // called.
    for (HubMenuCommand command : kHubMenuCommandFillOrder) {
        const HubMenuCommandDefinition& definition = kHubMenuCommands[command];
        HubMenuCommandEntry& entry = m_menuCommands[command];
        // The string from LocalizedText is a temporary that lives to the end of this statement, so
        // the view stays valid while the Bstr is built.
        entry.label = com::Bstr(std::wstring_view(LocalizedText(
            definition.labelStringId, definition.labelTakesProductName ? productName : noArguments)));
        entry.id = m_runtime->NewId();
        entry.name = com::Bstr(definition.name);
    }
}

void CHubWindow::RegisterLifecycleObserver(const std::shared_ptr<ILifecycleView>& view) {
    const std::shared_ptr<ILifecycleViewObserver> observer = shared_from_this();
    view->AddObserver(std::weak_ptr<IObserverObject>(observer));
}

void CHubWindow::SetSignInState(HubSignInState state) {
    // Stored first, because the tool tip is built from it. No status text is passed on, so one
    // shown earlier drops out of the tip.
    m_signInState = state;
    UpdateTrayToolTip();
}

bool CHubWindow::UpdateTrayToolTip(const wchar_t* statusText) {
    std::optional<std::wstring> secondLine;
    // A state with a string of its own ignores statusText; SignedIn without either leaves no
    // second line.
    if (const std::optional<UINT> stringId = SignInStateStringId(m_signInState)) {
        secondLine = LocalizedText(*stringId);
    } else if (m_signInState == SignedIn && statusText != nullptr) {
        secondLine = statusText;
    }
    const std::wstring tip =
        TrayToolTipText(LocalizedText(kProductLineString, {ProductDisplayName()}), secondLine);
    // Only the tip is marked valid, so the shell leaves the icon and its callback message as they
    // are.
    m_iconData.uFlags = NIF_TIP;
    // Clears what a longer earlier tip left: "AB" copied over "ABCD" would otherwise read "ABCD".
    // The copy adds no terminator and checks no length, so tip must be shorter than szTip.
    std::fill(std::begin(m_iconData.szTip), std::end(m_iconData.szTip), L'\0');
    std::copy(tip.begin(), tip.end(), m_iconData.szTip);
    return Shell_NotifyIconW(NIM_MODIFY, &m_iconData) != FALSE;
}

std::wstring CHubWindow::LocalizedText(UINT stringId, const std::vector<std::wstring>& arguments) const {
    return VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), stringId, arguments);
}

std::wstring CHubWindow::ProductDisplayName() const {
    // Without a runtime, the tool tip is formatted with an empty product name.
    if (m_runtime == nullptr) {
        return {};
    }
    return com::Bstr::Adopt(m_runtime->GetProductDisplayName()).Str();
}

void CHubWindow::FireLocalEvent(BSTR eventName) {
    if (m_runtime != nullptr) {
        m_runtime->FireLocalEvent(eventName, 0, 0);
    }
}
