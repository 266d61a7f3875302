/*
 * Drives MenuHost and PopupMenuHost against a simulated Win32 desktop and compares what the menus
 * hold with readable text lines. A test adds or refreshes items through a host, reads the menu
 * handle back, and feeds command ids or menu messages into the host, whose reports collect in
 * RecordingHandler. Both fixtures start from the reset desktop and library of PluginUtilsTest and
 * drop the host before the menu or window it works with. Expected command ids follow from the
 * order of the adds, so reordering calls within a test changes its numbers.
 */
#include "pluginutils/menuhost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/sim.h"
#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/popupmenuhost.h"
#include "support/recordingwindowclass.h"
#include "win32/dpi.h"
#include "win32/menusim.h"
#include "win32/sim.h"

namespace {

constexpr DWORD kMenuId = 7;
// Both ends of the range belong to it. A host hands out the lowest ids first, so the first item
// added in a test gets 40386, the second 40387.
constexpr UINT kFirst = 40386;
constexpr UINT kLast = 40405;

// The owner's side: what the hosts tell it, as readable lines.
class RecordingHandler final : public IMenuCommandHandler {
public:
    void OnMenuHostCommandContext(UINT itemId, DWORD value) override {
        calls.push_back("context " + std::to_string(itemId) + " " + std::to_string(value));
    }
    void OnMenuHostCommand(DWORD menuId, const wchar_t* menuName,
                           std::shared_ptr<QuelvoSelectionContextStruct> context) override {
        // The name is narrowed character by character, so only ASCII names read back correctly,
        // and it must not be null because wcslen walks it. Of the context only its presence is
        // recorded.
        calls.push_back("opening " + std::to_string(menuId) + " " +
                        std::string(menuName, menuName + wcslen(menuName)) + (context ? " context" : ""));
    }
    void OnMenuHostNotify(DWORD menuId, DWORD) override {
        calls.push_back("closed " + std::to_string(menuId));
    }
    void OnLogMessage(const wchar_t* text) override { logs.emplace_back(text); }

    std::vector<std::string> calls;
    // Kept apart from calls, so a log message cannot disturb a test that compares the exact
    // sequence of notifications.
    std::vector<std::wstring> logs;
};

// The menu's items as "id label [grayed] [checked]", separators as "-".
std::vector<std::string> Items(HMENU menu) {
    std::vector<std::string> lines;
    // The snapshot is used without a check, so the handle must be that of a living menu.
    const auto snapshot = win32::sim::menu(menu);
    for (const auto& item : snapshot->items) {
        if ((item.type & MFT_SEPARATOR) != 0) {
            lines.push_back("-");
            continue;
        }
        std::string line = std::to_string(item.id) + " " + std::string(item.text.begin(), item.text.end());
        // The suffixes come in a fixed order, which expected strings must follow: an item that is
        // both disabled and checked reads "40386 Top left grayed checked".
        line += (item.state & MFS_GRAYED) != 0 ? " grayed" : "";
        line += (item.state & MFS_CHECKED) != 0 ? " checked" : "";
        line += item.subMenu != nullptr ? " >" : "";
        lines.push_back(line);
    }
    return lines;
}

class MenuHostTest : public PluginUtilsTest {
protected:
    void SetUp() override {
        PluginUtilsTest::SetUp();
        // The host is told with its last argument that it does not own this menu, so the fixture
        // keeps the handle and destroys it itself.
        m_menu = CreateMenu();
        m_host = std::make_unique<MenuHost>(m_menu, false, kMenuId, L"HubViewViewMenu", kFirst, kLast,
                                            &m_handler, false);
    }

    void TearDown() override {
        m_host.reset();
        DestroyMenu(m_menu);
        PluginUtilsTest::TearDown();
    }

    // Repeated calls give the same item ids, so a second list updates the first one's entries
    // instead of adding new ones. Only the enabled state differs.
    static std::shared_ptr<MenuItemsStruct> Positions(bool enabled) {
        auto items = std::make_shared<MenuItemsStruct>();
        items->AddItem(5011, L"Top left", true, enabled);
        items->AddItem(5012, L"Top center", false, enabled);
        return items;
    }

    // Declared before the host, which holds its address, so it is also destroyed after it.
    RecordingHandler m_handler;
    HMENU m_menu = nullptr;
    std::unique_ptr<MenuHost> m_host;
};

TEST_F(MenuHostTest, ItemsAreOrderedByGroupWithASeparatorBetweenGroupsAndIdsFromTheRange) {
    // The fifth argument is the group and decides the position, while the id follows the order of
    // the adds. Remove comes first and takes 40386, yet group 3 puts it last. Groups 0, 2 and 3
    // are in use, which gives two separators; the empty group 1 leaves no gap.
    m_host->AddUpdateMenuItem(501, L"Remove", L"RemoveCommand", 0, 3, true, false);
    m_host->AddUpdateMenuItem(502, L"Show &label", L"ShowTabButtonText", 0, 0, true, true);
    m_host->AddUpdateMenuItem(503, L"Docked window", L"ShowDockedWindowCommand", 0, 0, false, false);
    m_host->AddUpdateMenuItem(504, L"Edit", L"EditCommand", 0, 2, true, false);
    EXPECT_EQ(Items(m_menu),
              (std::vector<std::string>{"40387 Show &label checked", "40388 Docked window grayed", "-",
                                        "40389 Edit", "-", "40386 Remove"}));
}

TEST_F(MenuHostTest, AnItemAddedAgainIsUpdatedInPlaceAndKeepsItsCommand) {
    m_host->AddUpdateMenuItem(502, L"Show &label", L"ShowTabButtonText", 0, 0, true, false);
    // The item id 502 identifies the entry, so the label and check mark change but 40386 stays.
    // The new value 9 replaces 0 and is what the command reports below.
    m_host->AddUpdateMenuItem(502, L"Show &labels", L"ShowTabButtonText", 9, 0, true, true);
    EXPECT_EQ(Items(m_menu), (std::vector<std::string>{"40386 Show &labels checked"}));
    EXPECT_TRUE(m_host->FeedMenuCommandEvent(40386));
    EXPECT_EQ(m_handler.calls, (std::vector<std::string>{"context 502 9"}));
}

TEST_F(MenuHostTest, ARangeWithoutFreeIdsRefusesTheItemAndSaysSo) {
    // A second host on the same menu with room for exactly two items, 40406 and 40407. The refused
    // third item is logged once and leaves the menu as it was.
    MenuHost small(m_menu, false, kMenuId, L"HubViewHelpMenu", 40406, 40407, &m_handler, false);
    EXPECT_TRUE(small.AddUpdateMenuItem(1, L"One", L"A", 0, 0, true, false));
    EXPECT_TRUE(small.AddUpdateMenuItem(2, L"Two", L"B", 0, 0, true, false));
    EXPECT_FALSE(small.AddUpdateMenuItem(3, L"Three", L"C", 0, 0, true, false));
    EXPECT_EQ(m_handler.logs,
              (std::vector<std::wstring>{L"No free command id left for the menu HubViewHelpMenu"}));
    EXPECT_TRUE(small.RemoveMenuItem(1));
    EXPECT_TRUE(small.AddUpdateMenuItem(3, L"Three", L"C", 0, 0, true, false));  // the freed id serves again
    // Three reuses the lowest free id, 40406, but stands after Two: order within a group is the
    // order of adding, not that of the ids.
    EXPECT_EQ(Items(m_menu), (std::vector<std::string>{"40407 Two", "40406 Three"}));
}

TEST_F(MenuHostTest, ASubMenuOfItemsKeepsItsIdsWhenItComesAgain) {
    ASSERT_TRUE(
        m_host->AddUpdateMenuItems(L"&Align dock", L"AlignDockCommand", Positions(true), 4, 0, true, false));
    // The children take their ids before the entry that opens them, so they get 40386 and 40387
    // and the entry itself 40388.
    const HMENU sub = GetSubMenu(m_menu, 0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(Items(sub), (std::vector<std::string>{"40386 Top left checked", "40387 Top center"}));
    ASSERT_TRUE(
        m_host->AddUpdateMenuItems(L"&Align dock", L"AlignDockCommand", Positions(false), 4, 0, true, false));
    // The same handle must come back: the sub-menu is updated, not rebuilt, so handles and ids
    // obtained earlier stay valid.
    EXPECT_EQ(GetSubMenu(m_menu, 0), sub);
    EXPECT_EQ(Items(sub),
              (std::vector<std::string>{"40386 Top left grayed checked", "40387 Top center grayed"}));
    EXPECT_EQ(Items(m_menu), (std::vector<std::string>{"40388 &Align dock >"}));
    // A null label keeps the present text; only the enabled and checked states are set. The item
    // is found by its id although it sits in the sub-menu.
    EXPECT_TRUE(m_host->RefreshItem(5012, nullptr, true, true));
    EXPECT_EQ(Items(sub).back(), "40387 Top center checked");
    EXPECT_TRUE(m_host->FeedMenuCommandEvent(40387));
    EXPECT_FALSE(m_host->FeedMenuCommandEvent(40388));  // the sub-menu item itself runs nothing
    EXPECT_EQ(m_handler.calls, (std::vector<std::string>{"context 5012 4"}));
}

TEST_F(MenuHostTest, CommandsOfOtherHostsAndUnknownItemsAreNotItsOwn) {
    m_host->AddUpdateMenuItem(502, L"Show &label", L"ShowTabButtonText", 0, 0, true, false);
    // 40426 lies beyond kLast. Returning false without calling the handler lets a caller offer the
    // command to another host.
    EXPECT_FALSE(m_host->FeedMenuCommandEvent(40426));
    EXPECT_FALSE(m_host->FeedMenuCommandEvent(40387));  // in the range, no item has it
    EXPECT_FALSE(m_host->RefreshItem(999, L"x", true, false));
    EXPECT_FALSE(m_host->RemoveMenuItem(999));
    EXPECT_TRUE(m_handler.calls.empty());
}

TEST_F(MenuHostTest, VerifyingPutsBackWhatOthersChangedAndLogsIt) {
    host::sim::SimHost runtime;
    m_host->AddUpdateMenuItem(502, L"Show &label", L"ShowTabButtonText", 0, 0, true, false);
    m_host->VerifyMenuItems(&runtime);
    EXPECT_TRUE(runtime.logLines().empty());
    // Removes the entry behind the host's back. The host still has its own record of the item,
    // from which it restores the label and the same command id.
    DeleteMenu(m_menu, 0, MF_BYPOSITION);
    m_host->VerifyMenuItems(&runtime);
    EXPECT_EQ(Items(m_menu), (std::vector<std::string>{"40386 Show &label"}));
    ASSERT_EQ(runtime.logLines().size(), 1u);
    EXPECT_EQ(runtime.logLines()[0].level, 3);
}

struct MenuCharCase {
    const char* name;
    wchar_t character;
    bool handled;
    // Counts every menu entry, separators included. It is not compared when handled is false.
    int position;
};

void PrintTo(const MenuCharCase& test, std::ostream* out) { *out << test.name; }

class MenuCharTest : public MenuHostTest, public ::testing::WithParamInterface<MenuCharCase> {};

TEST_P(MenuCharTest, AMnemonicRunsTheFirstItemWithIt) {
    // The resulting menu is Show label at 0, a separator at 1, Docked window at 2 and Fish & chips
    // at 3. The doubled ampersand is a literal one, so the last item's mnemonic is c. Letter case
    // does not matter in either direction.
    m_host->AddUpdateMenuItem(1, L"Show &label", L"A", 0, 0, true, false);
    m_host->AddUpdateMenuItem(2, L"&Docked window", L"B", 0, 1, true, false);
    m_host->AddUpdateMenuItem(3, L"Fish && &chips", L"C", 0, 1, true, false);
    LRESULT result = 0;
    EXPECT_EQ(m_host->ProcessMenuChar(GetParam().character, reinterpret_cast<LPARAM>(m_menu), result),
              GetParam().handled);
    if (GetParam().handled) {
        // The answer has the form WM_MENUCHAR expects: the item's position in the low word and the
        // action in the high word.
        EXPECT_EQ(LOWORD(static_cast<DWORD>(result)), GetParam().position);
        EXPECT_EQ(HIWORD(static_cast<DWORD>(result)), MNC_EXECUTE);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, MenuCharTest,
                         ::testing::Values(MenuCharCase{"Lower", L'd', true, 2},
                                           MenuCharCase{"Upper", L'L', true, 0},
                                           MenuCharCase{"AfterADoubledAmpersand", L'c', true, 3},
                                           MenuCharCase{"NoSuchMnemonic", L'x', false, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MenuHostTest, AnotherMenusCharacterIsNotItsToAnswer) {
    m_host->AddUpdateMenuItem(1, L"Show &label", L"A", 0, 0, true, false);
    LRESULT result = 0;
    // The letter would match an item of the host's own menu; the different menu handle alone makes
    // it refuse.
    EXPECT_FALSE(m_host->ProcessMenuChar(L'l', reinterpret_cast<LPARAM>(CreatePopupMenu()), result));
}

TEST_F(MenuHostTest, AnOwnerDrawnHostMeasuresOnlyItsOwnItems) {
    MenuHost drawn(m_menu, true, kMenuId, L"More", 40900, 40910, nullptr, false);
    drawn.AddUpdateMenuItem(1, L"&Files", L"A", 0, 0, true, false);
    EXPECT_EQ(win32::sim::menu(m_menu)->items[0].type, MFT_OWNERDRAW);
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    measure.itemID = 40900;
    EXPECT_TRUE(drawn.Measure(0, reinterpret_cast<LPARAM>(&measure)));
    // The ampersand of "&Files" marks the mnemonic and is not counted in the width.
    EXPECT_EQ(measure.itemWidth, 75u);  // five characters
    EXPECT_EQ(measure.itemHeight, 22u);
    // Outside this host's range of 40900 to 40910, so the structure must be left to whoever owns
    // the item.
    measure.itemID = 40386;
    EXPECT_FALSE(drawn.Measure(0, reinterpret_cast<LPARAM>(&measure)));
    EXPECT_FALSE(
        m_host->Measure(0, reinterpret_cast<LPARAM>(&measure)));  // a host of plain items measures none
}

TEST_F(MenuHostTest, AHostThatOwnsItsMenuDestroysIt) {
    // The host's last argument passes ownership of the handle to it, so leaving the inner scope
    // must destroy the menu.
    const HMENU owned = CreatePopupMenu();
    { MenuHost host(owned, false, kMenuId, L"Owned", 1, 2, nullptr, true); }
    EXPECT_EQ(IsMenu(owned), FALSE);
}

// --- The settings pop-up's host ----------------------------------------------------

class PopupMenuHostTest : public PluginUtilsTest {
protected:
    void SetUp() override {
        PluginUtilsTest::SetUp();
        m_class =
            std::make_unique<RecordingWindowClass>([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
                // Windows asks the menu's owner window for item sizes, so the window has to pass
                // the question on. Messages also arrive before the host is created and after it is
                // reset, hence the check.
                if (message == WM_MEASUREITEM && m_host) {
                    m_host->Measure(wParam, lParam);
                }
            });
        m_owner = m_class->Create(0, 0, 300, 200);
        m_menu = CreatePopupMenu();
        AppendMenuW(m_menu, MF_STRING, 40007, L"&Sign out");
        AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(m_menu, MF_STRING, 40522, L"Exit");
        m_host = std::make_unique<PopupMenuHost>(9, L"HubWindowMenu", &m_handler);
    }

    void TearDown() override {
        // The window outlives the host; the callback then finds an empty pointer and forwards
        // nothing.
        m_host.reset();
        m_class.reset();
        PluginUtilsTest::TearDown();
    }

    RecordingHandler m_handler;
    std::unique_ptr<RecordingWindowClass> m_class;
    HWND m_owner = nullptr;
    HMENU m_menu = nullptr;
    std::unique_ptr<PopupMenuHost> m_host;
};

TEST_F(PopupMenuHostTest, ShowsTheMenuOwnerDrawnAtTheOwnersDpiAndGivesTheChoice) {
    // The DPI and the script must be in place before the menu is shown, because the call returns
    // only once the scripted choice is made.
    win32::sim::setWindowDpi(m_owner, 144);
    win32::sim::PopupMenuScript script;
    script.commandId = 40522;
    std::vector<UINT> typesWhileOpen;
    script.whileOpen = [&](HMENU menu) {
        const auto snapshot = win32::sim::menu(menu);
        for (const auto& item : snapshot->items) {
            // Masked because a separator keeps its own type bit next to the owner-draw one.
            typesWhileOpen.push_back(item.type & MFT_OWNERDRAW);
        }
    };
    win32::sim::scriptPopupMenu(script);
    EXPECT_EQ(m_host->ShowPopup_menu_v2(m_menu, m_owner, 100, 40, 0), 40522u);
    EXPECT_EQ(typesWhileOpen, (std::vector<UINT>{MFT_OWNERDRAW, MFT_OWNERDRAW, MFT_OWNERDRAW}));
    const auto after = win32::sim::menu(m_menu)->items;
    // Owner drawing lasts only while the menu is open; afterwards the caller's menu has its plain
    // types again.
    EXPECT_EQ(after[0].type, MFT_STRING);
    EXPECT_EQ(after[1].type, MFT_SEPARATOR);
    EXPECT_EQ(after[0].measured.cx, 144);  // "Sign out": 8 characters, at 144 dpi
    // 22 pixels at the standard 96 dpi, times 144/96, gives 33.
    EXPECT_EQ(after[0].measured.cy, 33);
    EXPECT_EQ(m_handler.calls, (std::vector<std::string>{"opening 9 HubWindowMenu context", "closed 9"}));
    const auto shown = win32::sim::shownPopupMenus().back();
    EXPECT_EQ(shown.rect.left, 100);  // its upper-left corner at the point
    EXPECT_EQ(shown.rect.top, 40);
}

TEST_F(PopupMenuHostTest, ItMeasuresNothingOnceTheMenuHasClosed) {
    m_host->ShowPopup_menu_v2(m_menu, m_owner, 0, 0, 0);  // dismissed
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_MENU;
    // This item is still in the menu, so the refusal comes from the menu being closed, not from an
    // unknown id.
    measure.itemID = 40007;
    EXPECT_FALSE(m_host->Measure(0, reinterpret_cast<LPARAM>(&measure)));
}

}  // namespace
