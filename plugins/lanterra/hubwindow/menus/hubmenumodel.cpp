/*
 * Builds the sign-in and the hub pop-up and fills them on demand. The constructor makes records
 * with detached sub-menus from the definition rows and appends the fixed items. The first AddMenu
 * for a sub-menu inserts it in its pop-up and creates a MenuHost, which from then on receives the
 * item changes and commands. Records and hosts are keyed by sub-menu name alone; the menu id is
 * just checked for validity.
 */
#include "hubwindow/menus/hubmenumodel.h"

#include <algorithm>

#include "oq/vexalocalizationhelper.h"

namespace {

constexpr UINT kSignOutItem = 40007;
constexpr UINT kExitItem = 40522;
constexpr UINT kSubMenuItemMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_ID | MIIM_STATE;

// The one number is both the string id of the label and the command id that the item sends.
void AppendFixedItem(HINSTANCE module, HMENU popup, UINT id) {
    const std::wstring text = VEXALocalizationHelper::GetLocalizedCString(module, id, {});
    AppendMenuW(popup, MF_STRING, id, text.empty() ? nullptr : text.c_str());
}

}  // namespace

HubMenuModel::HubMenuModel(HINSTANCE module, DWORD hubMenuId, DWORD signInMenuId,
                           IMenuCommandHandler* handler)
    : m_signInPopup(CreatePopupMenu()),
      m_hubPopup(CreatePopupMenu()),
      m_signInMenuId(signInMenuId),
      m_hubMenuId(hubMenuId),
      m_handler(handler) {
    for (UINT index = 0; index < kSignInSubMenus.size(); ++index) {
        CreateMenuRecord(module, m_signInPopup, index, kSignInSubMenus[index]);
    }
    AppendFixedItem(module, m_signInPopup, kExitItem);
    // Runs after the sign-in rows, so for a name in both tables the sign-in record is kept.
    for (UINT index = 0; index < kHubSubMenus.size(); ++index) {
        CreateMenuRecord(module, m_hubPopup, index, kHubSubMenus[index]);
    }
    AppendFixedItem(module, m_hubPopup, kSignOutItem);
    AppendFixedItem(module, m_hubPopup, kExitItem);
}

HubMenuModel::~HubMenuModel() {
    // Hosts go first, since they were built on sub-menu handles that the calls below destroy.
    // DestroyMenu on a pop-up also destroys the sub-menus inside it, so the detached ones need
    // their own call and an inserted one must not get one.
    m_hosts.clear();
    DestroySubMenusOutsideThePopups();
    DestroyMenu(m_signInPopup);
    DestroyMenu(m_hubPopup);
}

// Every record makes its sub-menu; only the ones that took an item went into a pop-up.
void HubMenuModel::DestroySubMenusOutsideThePopups() {
    for (const auto& [name, record] : m_records) {
        if (!record->inserted) {
            DestroyMenu(record->item.hSubMenu);
        }
    }
}

// A label longer than the record's buffer is cut to fit it. A second record of a name
// is never made.
void HubMenuModel::CreateMenuRecord(HINSTANCE module, HMENU parent, UINT index,
                                    const ShellMenuDefinition& row) {
    if (m_records.count(row.name) != 0) {
        return;
    }
    const std::wstring label = VEXALocalizationHelper::GetLocalizedCString(module, row.labelStringId, {});
    auto record = std::make_shared<ShellMenuRecord>();
    record->parent = parent;
    record->firstCommandId = row.firstCommandId;
    record->lastCommandId = row.lastCommandId;
    const std::size_t length = std::min(label.size(), ShellMenuRecord::kLabelCapacity - 1);
    std::copy_n(label.begin(), length, record->label.begin());
    record->item.fMask = kSubMenuItemMask;
    // The row index doubles as the sort key for InsertMenuItem.
    record->item.wID = index;
    // Points into the record itself, so the record must stay at its address; the map takes just
    // the shared pointer.
    record->item.dwTypeData = record->label.data();
    record->item.cch = static_cast<UINT>(length);
    record->item.hSubMenu = CreateMenu();
    m_records.emplace(row.name, std::move(record));
}

std::shared_ptr<ShellMenuRecord> HubMenuModel::FindMenu(const std::wstring& name) const {
    const auto found = m_records.find(name);
    return found == m_records.end() ? nullptr : found->second;
}

// Keeps the pop-up in ascending id order, whatever order the sub-menus arrive in. With ids 0, 3
// and 40522 present, row 2 stops at position 1 and goes in before 3. The large ids of the fixed
// items keep them below the sub-menus.
BOOL HubMenuModel::InsertMenuItem(const ShellMenuRecord& record) {
    const int count = GetMenuItemCount(record.parent);
    int position = 0;
    for (; position < count; ++position) {
        MENUITEMINFOW info;
        info.fMask = MIIM_ID;
        GetMenuItemInfoW(record.parent, static_cast<UINT>(position), TRUE, &info);
        if (info.wID > record.item.wID) {
            break;
        }
    }
    return InsertMenuItemW(record.parent, static_cast<UINT>(position), TRUE, &record.item);
}

MenuHost* HubMenuModel::FindMenuHost(DWORD menuId, const wchar_t* name) const {
    // A null name must not reach the lookup, which uses it as the key.
    if (!IsShellMenuId(menuId) || name == nullptr) {
        return nullptr;
    }
    const auto found = m_hosts.find(name);
    return found == m_hosts.end() ? nullptr : found->second.get();
}

MenuHost* HubMenuModel::CreateMenuHost(DWORD menuId, const std::wstring& name) {
    // A name with no definition row gets no host, and AddMenu then drops the contribution.
    const std::shared_ptr<ShellMenuRecord> record = FindMenu(name);
    if (!record) {
        return nullptr;
    }
    // If this fails the flag is false, and the destructor destroys the sub-menu on its own.
    record->inserted = InsertMenuItem(*record) != FALSE;
    auto host = std::make_unique<MenuHost>(record->item.hSubMenu, false, menuId, name.c_str(),
                                           record->firstCommandId, record->lastCommandId, m_handler, false);
    MenuHost* created = host.get();
    m_hosts.emplace(name, std::move(host));
    return created;
}

// A contribution for neither menu's id is dropped before anything is made, so that no
// empty sub-menu goes into a pop-up.
void HubMenuModel::AddMenu(DWORD menuId, DWORD itemId, const wchar_t* subMenuName, const wchar_t* commandName,
                           const wchar_t* label, bool checked, bool enabled, const wchar_t* groupName,
                           DWORD extra) {
    if (subMenuName == nullptr || !IsShellMenuId(menuId)) {
        return;
    }
    // The name and menu id were checked above, so null here can only mean that the sub-menu has no
    // host yet.
    MenuHost* host = FindMenuHost(menuId, subMenuName);
    if (host == nullptr) {
        host = CreateMenuHost(menuId, subMenuName);
    }
    if (host == nullptr) {
        return;
    }
    host->AddUpdateMenuItem(itemId, label, commandName, extra, GroupPosition(subMenuName, groupName), enabled,
                            checked);
}

void HubMenuModel::AddMenuItems(DWORD menuId, const wchar_t* subMenuName, const wchar_t* groupName,
                                const wchar_t* label, const wchar_t* commandName,
                                const std::shared_ptr<MenuItemsStruct>& items, DWORD extra, bool enabled,
                                bool checked) {
    // Never creates a host: a batch for a sub-menu that has had no AddMenu yet is dropped.
    MenuHost* host = FindMenuHost(menuId, subMenuName);
    if (host == nullptr) {
        return;
    }
    host->AddUpdateMenuItems(label, commandName, items, extra, GroupPosition(subMenuName, groupName), enabled,
                             checked);
}

void HubMenuModel::RefreshItem(DWORD menuId, DWORD itemId, const wchar_t* text, bool enabled, bool checked) {
    if (!IsShellMenuId(menuId) && menuId != kAllMenus) {
        return;
    }
    // After the check the menu id plays no part; hosts of both pop-ups get the call with the item
    // id.
    for (const auto& [name, host] : m_hosts) {
        host->RefreshItem(itemId, text, enabled, checked);
    }
}

void HubMenuModel::RemoveMenuItem(DWORD menuId, DWORD itemId) {
    if (!IsShellMenuId(menuId)) {
        return;
    }
    for (const auto& [name, host] : m_hosts) {
        host->RemoveMenuItem(itemId);
    }
}

// Passes the id to every host; the command range each was built with came from its record.
void HubMenuModel::FeedMenuCommand(UINT commandId) {
    for (const auto& [name, host] : m_hosts) {
        host->FeedMenuCommandEvent(commandId);
    }
}

void HubMenuModel::VerifyMenuItems(IPluginRuntime* runtime) {
    for (const auto& [name, host] : m_hosts) {
        host->VerifyMenuItems(runtime);
    }
}
