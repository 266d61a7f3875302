// HubMenus: construction, the menu model and what the host brings for it, the hub
// window's contributions to the host's menus, and teardown.

#include "hubwindow/menus/hubmenus.h"

#include "common/globalconstants.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "oq/vexaapi.h"
#include "oq/vexalocalizationhelper.h"
#include "win32/window.h"

namespace {

constexpr int kContentPanel = 20104;

}  // namespace

// The two early returns leave a usable object without a model: the handles and pointers stay null
// and both menu ids read 0. That is why the members below test m_model or m_shellMenu before they
// use it.
HubMenus::HubMenus(std::weak_ptr<IHubMenusOwner> window)
    : m_window(std::move(window)), m_selectionContext(std::make_shared<QuelvoSelectionContextStruct>()) {
    const std::shared_ptr<IHubMenusOwner> hub = m_window.lock();
    if (!hub) {
        return;
    }
    m_runtime = hub->GetPluginRuntime();
    m_hostPlugin = hub->HostPlugin();
    m_serviceFactory = hub->ServiceFactory();
    m_shellMenu = hub->HostShellMenu();
    m_shellMenuEvents = hub->HostShellMenuEvents();
    m_hubHost = hub->HostHub();
    m_hWnd = hub->NativeWindow();
    m_vexaWindow = hub->VexaWindow();
    m_hubId = hub->HubId();
    // The enum value doubles as the array index, so the commands must run from 0 to
    // kHubMenuCommandCount - 1 without a gap. The entries are copied once here; the members below
    // read these copies and do not ask the window again.
    for (std::size_t command = 0; command < kHubMenuCommandCount; ++command) {
        m_commands[command] = hub->MenuCommand(static_cast<HubMenuCommand>(command));
    }
    if (m_runtime == nullptr) {
        return;
    }
    // Two separate statements fix the order in which the ids are drawn. As arguments of one call
    // they could be evaluated in either order.
    const DWORD hubMenuId = m_runtime->NewId();
    const DWORD signInMenuId = m_runtime->NewId();
    m_model = std::make_unique<HubMenuModel>(PluginModule::Instance(), hubMenuId, signInMenuId, this);
}

// The hosts of the model hold this object as their handler: the model goes first.
HubMenus::~HubMenus() { m_model.reset(); }

// An id of 0 means that there is no model: the window or its runtime was missing at construction,
// or DestroyOwnedWindows has run.
DWORD HubMenus::GetHubMenuId() const { return m_model ? m_model->HubMenuId() : 0; }

DWORD HubMenus::GetSignInMenuId() const { return m_model ? m_model->SignInMenuId() : 0; }

// The label is copied into a record of its own for the insertion.
bool HubMenus::InsertHubPopupItem(UINT position, UINT commandId, const std::wstring& label) {
    if (!m_model) {
        return false;
    }
    // dwTypeData is a pointer to writable characters, which the const label cannot supply. The
    // copy has to live until InsertMenuItemW returns.
    std::wstring text = label;
    MENUITEMINFOW item;
    item.fMask = MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_FTYPE;
    item.wID = commandId;
    item.dwTypeData = text.data();
    item.cch = static_cast<UINT>(text.size());
    // TRUE makes position a zero-based index into the pop-up; with FALSE it would be read as the
    // command id of the item to insert before.
    return InsertMenuItemW(m_model->HubPopup(), position, TRUE, &item) != FALSE;
}

void HubMenus::VerifyMenuItems() {
    if (m_model) {
        m_model->VerifyMenuItems(m_runtime);
    }
}

void HubMenus::AddMenu(DWORD menuId, DWORD itemId, const wchar_t* subMenuName, const wchar_t* commandName,
                       const wchar_t* label, bool checked, bool enabled, const wchar_t* groupName,
                       DWORD extra) {
    if (m_model) {
        m_model->AddMenu(menuId, itemId, subMenuName, commandName, label, checked, enabled, groupName, extra);
    }
}

// Here enabled comes before checked, while AddMenu takes checked first. Both are bool, so the
// compiler accepts swapped arguments without complaint.
void HubMenus::AddMenuItems(DWORD menuId, const wchar_t* subMenuName, const wchar_t* groupName,
                            const wchar_t* label, const wchar_t* commandName,
                            const std::shared_ptr<MenuItemsStruct>& items, DWORD extra, bool enabled,
                            bool checked) {
    if (m_model) {
        m_model->AddMenuItems(menuId, subMenuName, groupName, label, commandName, items, extra, enabled,
                              checked);
    }
}

void HubMenus::RefreshItem(DWORD menuId, DWORD itemId, const wchar_t* text, bool enabled, bool checked) {
    if (m_model) {
        m_model->RefreshItem(menuId, itemId, text, enabled, checked);
    }
}

void HubMenus::RemoveMenuItem(DWORD menuId, DWORD itemId) {
    if (m_model) {
        m_model->RemoveMenuItem(menuId, itemId);
    }
}

// After this call the item operations above do nothing, as the model is gone. The password-change
// dialog is not touched here; DestroyChangePasswordDialog takes care of it.
void HubMenus::DestroyOwnedWindows() {
    m_settingsHost.reset();
    m_model.reset();
    DestroyAboutDialog();
}

// --- Contributions to the host's menus ------------------------------------------------

void HubMenus::Contribute(DWORD menuId, const std::wstring& menuName, HubMenuCommand command, bool checked,
                          bool enabled) {
    if (!m_shellMenu) {
        return;
    }
    // The id, name and label come from the entries copied at construction, so the same command has
    // the same id in Remove and UpdateHubMenuItem, which find the item by it.
    const HubMenuCommandEntry& entry = m_commands[command];
    const com::Bstr name{std::wstring_view(menuName)};
    m_shellMenu->addMenu(menuId, name.Get(), entry.id, entry.name.Get(), entry.label.Get(),
                         checked ? TRUE : FALSE, enabled ? TRUE : FALSE, nullptr, nullptr, 0);
}

void HubMenus::ContributeToSignInMenu(HubMenuCommand command, bool checked, bool enabled) {
    // The id is the one kept from the host's menu load, not the model's own GetSignInMenuId; it is
    // 0 until a load has set it.
    Contribute(m_loadedSignInMenuId, HubMenuModel::kSignInMenuName, command, checked, enabled);
}

void HubMenus::ContributeToHubMenu(HubMenuCommand command, bool checked, bool enabled) {
    Contribute(m_loadedHubMenuId, HubMenuModel::kHubMenuName, command, checked, enabled);
}

void HubMenus::Remove(DWORD menuId, HubMenuCommand command) {
    if (m_shellMenu) {
        m_shellMenu->removeMenuItem(menuId, m_commands[command].id);
    }
}

void HubMenus::UpdateHubMenuItem(HubMenuCommand command, bool checked, bool enabled) {
    if (!m_shellMenu) {
        return;
    }
    const HubMenuCommandEntry& entry = m_commands[command];
    // The label is sent along with the states, and checked precedes enabled, the reverse of
    // RefreshItem.
    m_shellMenu->updateMenuItem(m_loadedHubMenuId, entry.id, entry.label.Get(), checked ? TRUE : FALSE,
                                enabled ? TRUE : FALSE);
}

// --- The configuration ---------------------------------------------------------------

std::shared_ptr<QarnUnified::ConfigValue> HubMenus::ConfigValue(const wchar_t* key) const {
    // The service is looked up on each call. A null result covers both a missing service and a
    // missing value, and the three tests below each settle what that means.
    const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory);
    return config ? config->getConfigValue(key) : nullptr;
}

bool HubMenus::IsTrue(const wchar_t* key) const {
    const std::shared_ptr<QarnUnified::ConfigValue> value = ConfigValue(key);
    // A missing value counts as not true, so a setting that is on by default cannot be tested with
    // this alone.
    return value && value->equals(SettingValues::True);
}

bool HubMenus::IsEmpty(const wchar_t* key) const {
    const std::shared_ptr<QarnUnified::ConfigValue> value = ConfigValue(key);
    // A missing value counts as empty. For a key without a value IsEmpty gives true while
    // IsDefined and IsTrue give false.
    return !value || value->getValue().empty();
}

bool HubMenus::IsDefined(const wchar_t* key) const {
    const std::shared_ptr<QarnUnified::ConfigValue> value = ConfigValue(key);
    return value && value->isDefined();
}

void HubMenus::SetConfigValue(const wchar_t* key, const wchar_t* value) const {
    // Without the configuration service the new value is dropped silently.
    if (const std::shared_ptr<QarnUnified::ConfigService> config = GetConfigService(m_serviceFactory)) {
        config->setConfigValue(key, value);
    }
}

bool HubMenus::IsTeamMessagingMode() const {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    // Without the system service the answer is false, the same as for the mode being off.
    return system && system->isTeamMessagingMode();
}

HWND HubMenus::ContentPanelWindow() const { return vexaGetHWND(vexaGetDlgItem(m_vexaWindow, kContentPanel)); }

std::wstring HubMenus::LocalizedText(UINT stringId) const {
    return VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), stringId, {});
}
