// The shell menu model on the simulated desktop's menus: where sub-menus land in the two
// pop-ups, which contributions are dropped, and which menu hosts a refresh reaches.

#include "hubwindow/menus/hubmenumodel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/menusim.h"

namespace {

// Two distinct ids stand for the two menus; the tests use 777 as an id that belongs to neither.
constexpr DWORD kHubMenu = 500;
constexpr DWORD kSignInMenu = 501;

// Keeps the item ids of the chosen commands in order. The other callbacks do nothing, so they
// leave no trace in the results.
class RecordingHandler final : public IMenuCommandHandler {
public:
    void OnMenuHostCommandContext(UINT itemId, DWORD) override { chosen.push_back(itemId); }
    void OnMenuHostCommand(DWORD, const wchar_t*, std::shared_ptr<QuelvoSelectionContextStruct>) override {}
    void OnMenuHostNotify(DWORD, DWORD) override {}
    void OnLogMessage(const wchar_t*) override {}

    std::vector<UINT> chosen;
};

class HubMenuModelTest : public SimDesktopTest {
protected:
    // The model's menus belong to the fresh desktop.
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_model = std::make_unique<HubMenuModel>(TestModule(), kHubMenu, kSignInMenu, &handler);
    }
    void TearDown() override {
        // The model goes first, so that it destroys its menus while the desktop they live on still
        // exists.
        m_model.reset();
        SimDesktopTest::TearDown();
    }

    // The pop-up's item texts in order ("-" for a separator).
    static std::vector<std::wstring> Texts(HMENU popup) {
        std::vector<std::wstring> texts;
        // The snapshot is used without a check, so the pop-up must be a live menu. An empty menu
        // is fine and gives an empty list.
        const std::optional<win32::sim::MenuSnapshot> snapshot = win32::sim::menu(popup);
        for (const win32::sim::MenuItemSnapshot& item : snapshot->items) {
            texts.push_back((item.type & MFT_SEPARATOR) != 0 ? L"-" : item.text);
        }
        return texts;
    }

    // The texts of the items of the pop-up's sub-menu at that position.
    static std::vector<std::wstring> SubMenuTexts(HMENU popup, int position) {
        // Positions start at 0 and count separators too. GetSubMenu gives null for an item without
        // a sub-menu, so the position must hold one.
        return Texts(GetSubMenu(popup, position));
    }

    // Contributes an unchecked, enabled item. The command name is the same for all items, so the
    // tests tell them apart by id and label.
    void Add(DWORD menuId, DWORD itemId, const wchar_t* subMenu, const wchar_t* label,
             const wchar_t* group = nullptr) {
        m_model->AddMenu(menuId, itemId, subMenu, L"Command", label, false, true, group, 0);
    }

    // Declared before the model, which gets its address: members are destroyed in reverse order,
    // so the handler outlives the model.
    RecordingHandler handler;
    std::unique_ptr<HubMenuModel> m_model;
};

TEST_F(HubMenuModelTest, SubMenusKeepTheirOrderWhateverOrderTheirFirstItemsCome) {
    // A new model already has its fixed items, and contributed sub-menus must land above them.
    EXPECT_EQ(Texts(m_model->HubPopup()), (std::vector<std::wstring>{L"&Sign out", L"Exit"}));
    EXPECT_EQ(Texts(m_model->SignInPopup()), (std::vector<std::wstring>{L"Exit"}));

    Add(kHubMenu, 1, L"HubViewViewMenu", L"Show &label");
    EXPECT_EQ(Texts(m_model->HubPopup()), (std::vector<std::wstring>{L"&View", L"&Sign out", L"Exit"}));
    Add(kHubMenu, 2, L"HubViewHelpMenu", L"&About");
    // File comes last but must land first: [View, Help, Sign out, Exit] becomes [File, View, Help,
    // Sign out, Exit]. Appending sub-menus as they arrive would give View, Help, File.
    Add(kHubMenu, 3, L"HubViewFileMenu", L"&Report a problem...");
    EXPECT_EQ(Texts(m_model->HubPopup()),
              (std::vector<std::wstring>{L"&File", L"&View", L"&Help", L"&Sign out", L"Exit"}));
    EXPECT_EQ(SubMenuTexts(m_model->HubPopup(), 1), (std::vector<std::wstring>{L"Show &label"}));
}

TEST_F(HubMenuModelTest, HelpGoesBeforeTheSettingsItemAndBelowTheSeparator) {
    Add(kHubMenu, 1, L"HubViewFileMenu", L"&Report a problem...");
    MENUITEMINFOW settings;
    settings.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
    wchar_t label[] = L"&Settings";
    settings.wID = 40611;
    settings.dwTypeData = label;
    // TRUE makes the 1 a position: [File, Sign out, Exit] becomes [File, Settings, Sign out,
    // Exit]. Help then has to take position 1 and push the settings item down.
    InsertMenuItemW(m_model->HubPopup(), 1, TRUE, &settings);
    Add(kHubMenu, 2, L"HubViewHelpMenu", L"&About");
    EXPECT_EQ(Texts(m_model->HubPopup()),
              (std::vector<std::wstring>{L"&File", L"&Help", L"&Settings", L"&Sign out", L"Exit"}));

    // The separator the settings pop-up puts before "Exit" has id 0: it is passed over.
    Add(kSignInMenu, 3, L"LoginViewFileMenu", L"&Report a problem...");
    // Gives [File, separator, Exit]. Help must end up at position 2, below the separator, where
    // the item with a real id in the hub pop-up kept it above.
    InsertMenuW(m_model->SignInPopup(), 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    Add(kSignInMenu, 4, L"LoginViewHelpMenu", L"&About");
    EXPECT_EQ(Texts(m_model->SignInPopup()), (std::vector<std::wstring>{L"&File", L"-", L"&Help", L"Exit"}));
}

TEST_F(HubMenuModelTest, DroppedContributionsInsertNoSubMenu) {
    struct Case {
        const char* name;
        DWORD menuId;
        const wchar_t* subMenu;
    };
    // A row breaks one condition and keeps the others valid. As nothing may be inserted, the same
    // model serves all rows and the pop-up must still show its two fixed items.
    for (const Case& drop :
         {Case{"foreign menu id", 777, L"HubViewFileMenu"}, Case{"no sub-menu name", kHubMenu, nullptr},
          Case{"unknown sub-menu", kHubMenu, L"HubViewCommunicateMenu"}}) {
        Add(drop.menuId, 1, drop.subMenu, L"Item");
        EXPECT_EQ(Texts(m_model->HubPopup()), (std::vector<std::wstring>{L"&Sign out", L"Exit"}))
            << drop.name;
    }
    // A list of items for a sub-menu without its menu host is dropped too.
    auto items = std::make_shared<MenuItemsStruct>();
    items->AddItem(11, L"Top &Left", false, true);
    // The menu id and the sub-menu name are both valid here. What is lacking is an earlier AddMenu
    // for that sub-menu, which would have made its host.
    m_model->AddMenuItems(kHubMenu, L"HubViewViewMenu", nullptr, L"&Position docked window",
                          L"AlignDockCommand", items, 0, true, false);
    EXPECT_EQ(Texts(m_model->HubPopup()), (std::vector<std::wstring>{L"&Sign out", L"Exit"}));
    // Null shows that the call didn't create the host on the way either.
    EXPECT_EQ(m_model->FindMenuHost(kHubMenu, L"HubViewViewMenu"), nullptr);
}

// The sub-menu's name decides the host and the pop-up, so "First" lands in the hub pop-up although
// it came with the sign-in id. The host keeps the menu id of the contribution that made it.
TEST_F(HubMenuModelTest, HostsAreKeptByNameAcrossBothMenuIds) {
    Add(kSignInMenu, 1, L"HubViewFileMenu", L"First");
    Add(kHubMenu, 2, L"HubViewFileMenu", L"Second");
    MenuHost* host = m_model->FindMenuHost(kSignInMenu, L"HubViewFileMenu");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(m_model->FindMenuHost(kHubMenu, L"HubViewFileMenu"), host);
    EXPECT_EQ(host->GetMenuId(), kSignInMenu);
    EXPECT_EQ(SubMenuTexts(m_model->HubPopup(), 0), (std::vector<std::wstring>{L"First", L"Second"}));
    // The id is still checked: with one that belongs to neither menu, an existing name isn't
    // found.
    EXPECT_EQ(m_model->FindMenuHost(777, L"HubViewFileMenu"), nullptr);
}

TEST_F(HubMenuModelTest, RefreshReachesTheHostsOfTheMenusItNames) {
    struct Case {
        DWORD menuId;
        bool reaches;
    };
    for (const Case& refresh : {Case{HubMenuModel::kAllMenus, true}, Case{kSignInMenu, true},
                                Case{kHubMenu, true}, Case{777, false}}) {
        // Adding id 1 again replaces the item instead of appending a second one. That brings
        // "After" from the previous round back to "Before", which the 777 row relies on to show
        // that nothing changed.
        Add(kSignInMenu, 1, L"LoginViewFileMenu", L"Before");
        Add(kHubMenu, 1, L"HubViewHelpMenu", L"Before");
        // Either menu's id reaches the hosts of both menus, as kAllMenus does. With kSignInMenu,
        // for example, the item in the hub's help sub-menu changes too.
        m_model->RefreshItem(refresh.menuId, 1, L"After", true, false);
        const std::wstring expected = refresh.reaches ? L"After" : L"Before";
        EXPECT_EQ(SubMenuTexts(m_model->SignInPopup(), 0), std::vector<std::wstring>{expected})
            << refresh.menuId;
        EXPECT_EQ(SubMenuTexts(m_model->HubPopup(), 0), std::vector<std::wstring>{expected})
            << refresh.menuId;
    }
}

TEST_F(HubMenuModelTest, RemovingTakesTheItemFromEveryHostOfBothMenus) {
    Add(kSignInMenu, 1, L"LoginViewFileMenu", L"Item");
    Add(kSignInMenu, 2, L"LoginViewFileMenu", L"Other");
    Add(kHubMenu, 1, L"HubViewViewMenu", L"Item");
    m_model->RemoveMenuItem(777, 1);
    EXPECT_EQ(SubMenuTexts(m_model->HubPopup(), 0), std::vector<std::wstring>{L"Item"});
    // The hub id also takes item 1 out of the sign-in sub-menu. Item 2 stays there, so removal
    // goes by item id and doesn't clear the host.
    m_model->RemoveMenuItem(kHubMenu, 1);
    EXPECT_EQ(SubMenuTexts(m_model->SignInPopup(), 0), std::vector<std::wstring>{L"Other"});
    // The sub-menu stays in the pop-up after losing its last item.
    EXPECT_TRUE(SubMenuTexts(m_model->HubPopup(), 0).empty());
}

TEST_F(HubMenuModelTest, AChosenCommandReachesTheHostThatHandedItOut) {
    Add(kHubMenu, 71, L"HubViewViewMenu", L"Item");
    // The menu item carries a command id handed out by the host, not the contributed 71. The host
    // has to map it back before it calls the handler.
    const UINT commandId = win32::sim::menu(GetSubMenu(m_model->HubPopup(), 0))->items.at(0).id;
    EXPECT_GE(commandId, 40386u);
    EXPECT_LE(commandId, 40405u);
    m_model->FeedMenuCommand(commandId);
    // This id lies above the range checked here and belongs to no item, so it must reach no
    // handler. The single 71 in the list proves both calls.
    m_model->FeedMenuCommand(40426);
    EXPECT_EQ(handler.chosen, std::vector<UINT>{71});
}

// The sub-menus that never took an item go with the model as the inserted ones do.
TEST_F(HubMenuModelTest, TheModelDestroysEverySubMenuItMade) {
    Add(kHubMenu, 1, L"HubViewViewMenu", L"Show &label");
    Add(kSignInMenu, 2, L"LoginViewHelpMenu", L"&About");
    // TearDown resets the pointer again, which does nothing once it is empty.
    m_model.reset();
    EXPECT_TRUE(win32::sim::menus().empty());
}

// GroupPosition works on the two names alone, so no desktop or model is needed.
TEST(ShellMenuGroupPosition, ComesFromTheGroupOnlyInTheFiveSubMenus) {
    struct Case {
        const wchar_t* subMenu;
        const wchar_t* group;
        UINT position;
    };
    // Remove, Edit, Action and Default give 3, 2, 1 and 0. Matching is case-sensitive, so
    // "removegroup" falls back to 0, as a null group does. An unknown sub-menu gives 0 even with a
    // group that counts elsewhere.
    for (const Case& row :
         {Case{L"HubViewFileMenu", L"RemoveGroup", 3}, Case{L"LoginViewHelpMenu", L"EditGroup", 2},
          Case{L"HubViewViewMenu", L"ActionGroup", 1}, Case{L"HubViewHelpMenu", L"DefaultGroup", 0},
          Case{L"HubViewFileMenu", L"removegroup", 0}, Case{L"HubViewFileMenu", nullptr, 0},
          Case{L"OtherMenu", L"RemoveGroup", 0}}) {
        EXPECT_EQ(GroupPosition(row.subMenu, row.group), row.position)
            << std::string(row.subMenu, row.subMenu + wcslen(row.subMenu));
    }
}

}  // namespace
