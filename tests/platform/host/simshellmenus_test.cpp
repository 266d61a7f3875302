// The simulated host as the client's shell-menu service: the menus a plug-in reports
// loaded are its own, items for them go on to it, and it hears of each loaded menu.

#include <gtest/gtest.h>

#include "host/menuitemsstruct.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "host/sim.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// A plug-in that owns shell menus: records what the host hands it and answers a result
// of the test's choosing.
class ShellMenuPlugin final : public IQuelvoShellMenu, public IQuelvoShellMenuEvents {
public:
    // A successful query counts a reference, as COM requires, and each interface needs its own
    // cast because the two bases sit at different addresses in the object. IUnknown is not
    // answered.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid == IQuelvoShellMenu::iid) {
            *object = static_cast<IQuelvoShellMenu*>(this);
        } else if (riid == IQuelvoShellMenuEvents::iid) {
            *object = static_cast<IQuelvoShellMenuEvents*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        ++references;
        return S_OK;
    }
    // The count is real but never deletes the object, which belongs to the fixture. Tests read it
    // to see that the host gave back every reference it took.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    // The sub-menu is added to the text only when it is not null, so "addMenu 8 12 Item" means
    // that the item came without one.
    HRESULT STDMETHODCALLTYPE addMenu(DWORD menuId, BSTR, DWORD itemId, BSTR, BSTR label, BOOL, BOOL,
                                      BSTR subMenu, BSTR, DWORD) override {
        return heard("addMenu " + std::to_string(menuId) + " " + std::to_string(itemId) + " " +
                     Narrow(label) + (subMenu != nullptr ? " " + Narrow(subMenu) : ""));
    }
    HRESULT STDMETHODCALLTYPE addMenuItems(DWORD menuId, BSTR, BSTR, BSTR, BOOL, BOOL,
                                           std::shared_ptr<MenuItemsStruct> items, BSTR, BSTR,
                                           DWORD) override {
        // Only the number of items is recorded, and the list is read without a null check, so a
        // caller must pass one.
        return heard("addMenuItems " + std::to_string(menuId) + " " + std::to_string(items->items.size()));
    }
    HRESULT STDMETHODCALLTYPE updateMenuItem(DWORD menuId, DWORD itemId, BSTR, BOOL, BOOL) override {
        return heard("updateMenuItem " + std::to_string(menuId) + " " + std::to_string(itemId));
    }
    HRESULT STDMETHODCALLTYPE ShellMenuReserved6(DWORD, DWORD, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE updateMenuItemState(DWORD menuId, DWORD itemId, BOOL, BOOL) override {
        return heard("updateMenuItemState " + std::to_string(menuId) + " " + std::to_string(itemId));
    }
    HRESULT STDMETHODCALLTYPE removeMenuItem(DWORD menuId, DWORD itemId) override {
        return heard("removeMenuItem " + std::to_string(menuId) + " " + std::to_string(itemId));
    }

    // The last word tells whether a context came along, without looking into it.
    HRESULT STDMETHODCALLTYPE onMenuLoaded(DWORD menuId, BSTR menuName,
                                           std::shared_ptr<QuelvoSelectionContextStruct> payload) override {
        return heard("onMenuLoaded " + std::to_string(menuId) + " " + Narrow(menuName) +
                     (payload ? " payload" : " null"));
    }
    // Opening, closing and unloading are accepted without a record, so a test comparing the calls
    // would not notice them.
    HRESULT STDMETHODCALLTYPE onMenuOpening(DWORD, BSTR,
                                            std::shared_ptr<QuelvoSelectionContextStruct>) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE onMenuClosed(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE onMenuUnloaded(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE onMenuCommand(DWORD commandId, DWORD,
                                            std::shared_ptr<QuelvoSelectionContextStruct>,
                                            BSTR origin) override {
        return heard("onMenuCommand " + std::to_string(commandId) + " " + Narrow(origin));
    }

    std::vector<std::string> calls;
    // Returned by every call that goes through heard(). Setting it to a failure shows whether the
    // host passes the plug-in's result on.
    HRESULT result = S_OK;
    // Starts at zero, not one, so balanced use by the host brings it back to exactly zero.
    ULONG references = 0;

private:
    // A null string gives an empty one. Each character is cut to a single char, which keeps only
    // plain ASCII intact; the names and labels used here are.
    static std::string Narrow(BSTR text) {
        std::string narrow;
        for (const wchar_t* c = text; c != nullptr && *c != 0; ++c) {
            narrow += static_cast<char>(*c);
        }
        return narrow;
    }
    HRESULT heard(std::string call) {
        calls.push_back(std::move(call));
        return result;
    }
};

class SimShellMenusTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The plug-in has two interface bases, so the cast settles which base pointer the host is
        // given.
        m_host.attachPlugin(static_cast<IQuelvoShellMenu*>(&m_plugin));
    }

    // The plug-in reports its menu loaded, as it does at its start.
    void LoadMenu(DWORD menuId, const wchar_t* name) {
        // This string is freed when the helper returns, before any test pumps the queue. The name
        // still has to arrive later, so the host cannot rely on the caller's pointer.
        const com::Bstr menuName(name);
        m_host.onMenuLoaded(menuId, menuName.Get(), nullptr);
    }

    // Passes neither a command name nor a sub-menu, so the service has nothing to file the item by
    // and it reaches the plug-in as a bare "addMenu 7 1 Item".
    HRESULT AddItem(DWORD menuId, DWORD itemId) {
        const com::Bstr label(L"Item");
        return m_host.addMenu(menuId, nullptr, itemId, nullptr, label.Get(), FALSE, TRUE, nullptr, nullptr,
                              0);
    }

    host::sim::SimHost m_host;
    ShellMenuPlugin m_plugin;
};

// Relaying is off until a test turns it on. The pump shows that nothing was queued for the
// plug-in, and the two recorded texts are the load report and the added item.
TEST_F(SimShellMenusTest, WithoutTheRelayTheHostOnlyRecords) {
    LoadMenu(7, L"HubWindowMenu");
    win32::sim::pump();
    EXPECT_EQ(AddItem(7, 1), S_OK);
    EXPECT_TRUE(m_plugin.calls.empty());
    EXPECT_TRUE(m_host.pluginMenus().empty());
    EXPECT_EQ(m_host.callTexts().size(), 2u);
}

// The loaded menu comes back from the UI queue, not from within the plug-in's own call.
TEST_F(SimShellMenusTest, ALoadedMenuIsThePluginsAndComesBackToItFromTheQueue) {
    // The order matters: the item is added before its menu is reported, so it stays with the host
    // and is not sent on later. After the pump the plug-in has heard of the menu and nothing else.
    m_host.relayShellMenus(true);
    EXPECT_EQ(AddItem(7, 1), S_OK);  // not the plug-in's yet: kept by the host
    LoadMenu(7, L"HubWindowMenu");
    EXPECT_TRUE(m_plugin.calls.empty());
    win32::sim::pump();
    // The helper reported the menu with a null context, yet "payload" is expected: the host
    // supplies a context of its own when it hands the menu back.
    EXPECT_EQ(m_plugin.calls, (std::vector<std::string>{"onMenuLoaded 7 HubWindowMenu payload"}));
    EXPECT_EQ(m_host.pluginMenus(), (std::map<DWORD, std::wstring>{{7, L"HubWindowMenu"}}));
    EXPECT_EQ(m_plugin.references, 0u);
}

// Which calls reach the plug-in: only for its menus, and 0xFFFFFFFF (both) only for
// updates and removals; the plug-in's result is the call's.
TEST_F(SimShellMenusTest, ItemsOfThePluginsMenusGoOnToIt) {
    m_host.relayShellMenus(true);
    LoadMenu(7, L"HubWindowMenu");
    win32::sim::pump();
    // Drops the record of the menu coming back, which would otherwise mix with the item calls.
    m_plugin.calls.clear();
    const com::Bstr text(L"New");
    auto items = std::make_shared<MenuItemsStruct>();
    items->AddItem(5, L"Five", false, true);
    struct Case {
        const char* name;
        std::function<HRESULT()> call;
        const char* reached;  // null: stays with the host
    };
    // Menu 7 is the plug-in's, while 8 and 9 were never reported. The value 0xFFFFFFFF is recorded
    // in decimal as 4294967295, and the unchanged number reaches the plug-in on an update or a
    // removal.
    const Case cases[] = {
        {"add to its menu", [&] { return AddItem(7, 1); }, "addMenu 7 1 Item"},
        {"add to a foreign menu", [&] { return AddItem(8, 1); }, nullptr},
        {"add to both", [&] { return AddItem(0xFFFFFFFF, 1); }, nullptr},
        {"items",
         [&] {
             return m_host.addMenuItems(7, nullptr, nullptr, nullptr, FALSE, TRUE, items, nullptr, nullptr,
                                        0);
         },
         "addMenuItems 7 1"},
        {"update", [&] { return m_host.updateMenuItem(7, 2, text.Get(), TRUE, TRUE); }, "updateMenuItem 7 2"},
        {"update both", [&] { return m_host.updateMenuItem(0xFFFFFFFF, 2, text.Get(), TRUE, TRUE); },
         "updateMenuItem 4294967295 2"},
        {"state", [&] { return m_host.updateMenuItemState(7, 3, FALSE, FALSE); }, "updateMenuItemState 7 3"},
        {"remove", [&] { return m_host.removeMenuItem(0xFFFFFFFF, 4); }, "removeMenuItem 4294967295 4"},
        {"remove foreign", [&] { return m_host.removeMenuItem(9, 4); }, nullptr},
    };
    // A result the host would not give by itself in these cases. It tells the two outcomes apart:
    // a relayed call must return this failure, a call kept by the host S_OK.
    m_plugin.result = E_OUTOFMEMORY;
    for (const Case& c : cases) {
        m_plugin.calls.clear();
        const HRESULT result = c.call();
        if (c.reached == nullptr) {
            EXPECT_EQ(result, S_OK) << c.name;
            EXPECT_TRUE(m_plugin.calls.empty()) << c.name;
        } else {
            EXPECT_EQ(result, E_OUTOFMEMORY) << c.name;
            EXPECT_EQ(m_plugin.calls, std::vector<std::string>{c.reached}) << c.name;
        }
    }
    EXPECT_EQ(m_plugin.references, 0u);
}

// An item that comes without a sub-menu name is filed by the service's table, under the
// top-level menu it is for; a sub-menu the caller names stays, an item the table does not
// know goes on without one. Only the choice of a filed item comes back to the plug-in.
TEST_F(SimShellMenusTest, TheServiceFilesItemsWithoutASubMenuAndHandsTheirChoicesBack) {
    m_host.relayShellMenus(true);
    LoadMenu(7, L"HubWindowMenu");
    LoadMenu(8, L"LoginWindowMenu");
    win32::sim::pump();
    m_plugin.calls.clear();
    // The strings live only for the call. A null sub-menu leaves the choice to the service's
    // table, a given one overrides it.
    const auto add = [&](DWORD menuId, DWORD itemId, const wchar_t* command, const wchar_t* subMenu) {
        const com::Bstr label(L"Item");
        const com::Bstr name(command);
        const com::Bstr sub(subMenu);
        m_host.addMenu(menuId, nullptr, itemId, name.Get(), label.Get(), FALSE, TRUE, sub.Get(), nullptr, 0);
    };
    // The same command is filed by menu: MenuHelpCommand goes under HubViewHelpMenu for menu 7 and
    // LoginViewHelpMenu for menu 8. AboutCommand has a place only in the hub menu, so for menu 8
    // it goes on without a sub-menu, just like the unknown command.
    add(7, 9, L"MenuHelpCommand", nullptr);
    add(8, 9, L"MenuHelpCommand", nullptr);
    add(7, 12, L"AboutCommand", nullptr);
    add(8, 12, L"AboutCommand", nullptr);
    add(7, 77, L"OtherPluginItem", L"HubViewFileMenu");
    add(7, 5, L"NoSuchCommand", nullptr);
    EXPECT_EQ(m_plugin.calls, (std::vector<std::string>{
                                  "addMenu 7 9 Item HubViewHelpMenu", "addMenu 8 9 Item LoginViewHelpMenu",
                                  "addMenu 7 12 Item HubViewHelpMenu", "addMenu 8 12 Item",
                                  "addMenu 7 77 Item HubViewFileMenu", "addMenu 7 5 Item"}));
    m_plugin.calls.clear();
    const com::Bstr origin(L"HubWindow");
    // Of the three, only 9 was filed by the service. Item 77 came with its own sub-menu and item 5
    // was not in the table, so neither choice is handed back, though the host accepts all three
    // with S_OK.
    for (const DWORD chosen : {9u, 77u, 5u}) {
        EXPECT_EQ(m_host.onMenuCommand(chosen, 0, nullptr, origin.Get()), S_OK);
    }
    // Choices take the same way as loaded menus: nothing may reach the plug-in before the queue is
    // pumped.
    EXPECT_TRUE(m_plugin.calls.empty());
    win32::sim::pump();
    EXPECT_EQ(m_plugin.calls, std::vector<std::string>{"onMenuCommand 9 HubWindow"});
    EXPECT_EQ(m_plugin.references, 0u);
}

TEST_F(SimShellMenusTest, NoMenuComesBackToADetachedPluginOrFromAHostThatIsGone) {
    m_host.relayShellMenus(true);
    LoadMenu(7, L"HubWindowMenu");
    // Detaching comes after the load was queued and before the pump, so the queued work has to
    // notice at run time that its plug-in has left. Menu 7 then no longer leads to the plug-in
    // either, and the added item stays with the host.
    m_host.detachPlugin();
    win32::sim::pump();
    EXPECT_EQ(AddItem(7, 1), S_OK);
    EXPECT_TRUE(m_plugin.calls.empty());
    {
        // This host is destroyed at the end of the block with its load still queued. The pump that
        // follows must not touch the dead host or call the plug-in, which is still alive and would
        // record it.
        host::sim::SimHost gone;
        gone.attachPlugin(static_cast<IQuelvoShellMenu*>(&m_plugin));
        gone.relayShellMenus(true);
        const com::Bstr name(L"LoginWindowMenu");
        gone.onMenuLoaded(3, name.Get(), nullptr);
    }
    win32::sim::pump();
    EXPECT_TRUE(m_plugin.calls.empty());
}

}  // namespace
