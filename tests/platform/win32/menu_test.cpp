/*
 * Checks the simulated menus in two parts: how menus are built, read, changed and destroyed, and
 * how a pop-up menu behaves while it is open. TrackPopupMenu does not return until the menu
 * closes, so a test must queue its choice with scriptPopupMenu before it calls Track. The
 * simulator uses up one script per menu shown and dismisses the menu if none is queued. What
 * happened is then read from the return value, from the last choice and the list of shown menus,
 * and from the messages the owner window received, which the fixture gathers in m_messages.
 */
#include "win32/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/input.h"
#include "win32/menusim.h"
#include "win32/sim.h"
#include "win32/window.h"
#include "windowtest.h"

namespace {

using win32::sim::PopupMenuScript;

// An id or a text names the item to choose; an id of 0 with no text dismisses the menu. openMs is
// how long the menu stays open on the simulated clock, so timers can fire in that time.
PopupMenuScript Script(UINT id, std::wstring text = {}, bool byMouse = false, int clickX = 8,
                       std::uint64_t openMs = 0) {
    PopupMenuScript script;
    script.commandId = id;
    script.text = std::move(text);
    script.byMouse = byMouse;
    script.clickX = clickX;
    script.openMs = openMs;
    return script;
}

// A failed read gives 0xFFFFFFFF and not 0, because 0 is the id a separator carries in these
// tests.
UINT IdAt(HMENU menu, UINT position) {
    MENUITEMINFOW info;
    info.fMask = MIIM_ID;
    return GetMenuItemInfoW(menu, position, TRUE, &info) != FALSE ? info.wID : 0xFFFFFFFF;
}

// GetMenuItemCount gives -1 for a handle that is no menu, so the loop does not run and the list is
// empty.
std::vector<UINT> Ids(HMENU menu) {
    std::vector<UINT> ids;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        ids.push_back(IdAt(menu, static_cast<UINT>(position)));
    }
    return ids;
}

// The item is an index if byPosition is TRUE and a command id if it is FALSE. As in IdAt, a failed
// read gives a value that is no real state.
UINT StateOf(HMENU menu, UINT item, BOOL byPosition) {
    MENUITEMINFOW info;
    info.fMask = MIIM_STATE;
    return GetMenuItemInfoW(menu, item, byPosition, &info) != FALSE ? info.fState : 0xFFFFFFFF;
}

class MenuTest : public SimDesktopTest {};

// The list grows from {40007, 40522} to {1, 40007, 40522} by the insert at position 0. The
// separator then goes before 40522, and the insert at position 99 ends up last, since there is no
// such position.
TEST_F(MenuTest, ItemsGoWhereTheCallsSayAndSeparatorsCarryTheirId) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 40007, L"&Sign out");
    AppendMenuW(menu, MF_STRING, 40522, L"Exit");
    MENUITEMINFOW sub;
    sub.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_ID | MIIM_STATE;
    sub.wID = 1;
    sub.hSubMenu = CreateMenu();
    sub.dwTypeData = const_cast<wchar_t*>(L"&View");
    sub.cch = 5;
    ASSERT_EQ(InsertMenuItemW(menu, 0, TRUE, &sub), TRUE);
    ASSERT_EQ(InsertMenuW(menu, 40522, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr), TRUE);      // before "Exit"
    ASSERT_EQ(InsertMenuW(menu, 99, MF_BYPOSITION | MF_STRING, 40611, L"&Settings"), TRUE);  // past the end
    EXPECT_EQ(Ids(menu), (std::vector<UINT>{1, 40007, 0, 40522, 40611}));
    // The item does have the id 1, as Ids has just shown, but GetMenuItemID reports no id for an
    // item that opens a sub-menu.
    EXPECT_EQ(GetMenuItemID(menu, 0), 0xFFFFFFFFu);  // a sub-menu item
    EXPECT_EQ(GetSubMenu(menu, 0), sub.hSubMenu);
    // An unknown command id makes the insert fail. It does not fall back to the end as a position
    // past the end does.
    EXPECT_EQ(InsertMenuW(menu, 12345, MF_BYCOMMAND | MF_STRING, 1, L"x"), FALSE);
}

TEST_F(MenuTest, ARecordOfAnotherSizeIsRefused) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 7, L"Item");
    MENUITEMINFOW info;
    // Only the size is wrong here. The other tests leave cbSize as declared and their calls are
    // accepted, so a refusal can come from nothing else.
    info.cbSize = 44;  // the size before the item bitmap was added
    info.fMask = MIIM_ID;
    EXPECT_EQ(GetMenuItemInfoW(menu, 0, TRUE, &info), FALSE);
    EXPECT_EQ(InsertMenuItemW(menu, 0, TRUE, &info), FALSE);
    EXPECT_EQ(SetMenuItemInfoW(menu, 0, TRUE, &info), FALSE);
}

// capacity is the room passed in, with the terminating null counted. copied and cch are the text
// and the length expected back.
struct TextCase {
    const char* name;
    UINT capacity;  // 0: no buffer
    std::wstring copied;
    UINT cch;
};

void PrintTo(const TextCase& test, std::ostream* out) { *out << test.name; }

class MenuTextTest : public SimDesktopTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(MenuTextTest, TheTextIsCutToTheBufferAndNeverOverflows) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 5, L"Refresh");
    wchar_t buffer[16];
    // The marks show how far the call wrote. The largest capacity is 10 and the buffer holds 16,
    // so the element just past the room given can be checked in each case.
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    MENUITEMINFOW info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = GetParam().capacity == 0 ? nullptr : buffer;
    info.cch = GetParam().capacity;
    ASSERT_EQ(GetMenuItemInfoW(menu, 5, FALSE, &info), TRUE);
    EXPECT_EQ(info.cch, GetParam().cch);
    if (GetParam().capacity != 0) {
        EXPECT_EQ(std::wstring(buffer), GetParam().copied);
        EXPECT_EQ(buffer[GetParam().capacity], L'#');  // nothing written past the buffer given
    }
}

// Without a buffer the call gives the full length, 7 for "Refresh", which a caller can use to size
// one. That takes room for 8 with the null. With room for 4, three characters are copied and the
// length given back is 3, not 7.
INSTANTIATE_TEST_SUITE_P(Texts, MenuTextTest,
                         ::testing::Values(TextCase{"LengthOnly", 0, L"", 7},
                                           TextCase{"Room", 10, L"Refresh", 7},
                                           TextCase{"Exact", 8, L"Refresh", 7},
                                           TextCase{"Cut", 4, L"Ref", 3}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MenuTest, ByCommandSearchesTheSubMenusAndStatesReportWhatTheyWere) {
    const HMENU menu = CreatePopupMenu();
    const HMENU view = CreateMenu();
    AppendMenuW(view, MF_STRING | MF_CHECKED, 40390, L"Show &label");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(view), L"&View");
    // Both calls return the state from before the change, so each expected value is what the line
    // above left behind. The item was appended checked, so unchecking it gives MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(menu, 40390, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 40390, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(EnableMenuItem(menu, 40390, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    // Checking and graying are separate bits: graying the item has not cleared its check mark.
    EXPECT_EQ(StateOf(menu, 40390, FALSE), MFS_CHECKED | MFS_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, 40390, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    // An unknown item is told apart from an old state of 0 by a result with all bits set, which is
    // -1 where the return type is signed.
    EXPECT_EQ(CheckMenuItem(menu, 1, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_EQ(EnableMenuItem(menu, 1, MF_BYCOMMAND), -1);
}

TEST_F(MenuTest, AMenuOwnsItsSubMenusUnlessTheyAreRemoved) {
    const HMENU menu = CreatePopupMenu();
    const HMENU kept = CreateMenu();
    const HMENU deleted = CreateMenu();
    const HMENU destroyed = CreateMenu();
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(kept), L"Kept");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(deleted), L"Deleted");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(destroyed), L"Destroyed");
    // Both calls use position 0, because removing the first item moves the next one up. RemoveMenu
    // only detaches the sub-menu, while DeleteMenu destroys it as well.
    EXPECT_EQ(RemoveMenu(menu, 0, MF_BYPOSITION), TRUE);
    EXPECT_EQ(DeleteMenu(menu, 0, MF_BYPOSITION), TRUE);
    EXPECT_EQ(IsMenu(kept), TRUE);
    EXPECT_EQ(IsMenu(deleted), FALSE);
    EXPECT_EQ(DestroyMenu(menu), TRUE);
    EXPECT_EQ(IsMenu(destroyed), FALSE);
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_EQ(DestroyMenu(menu), FALSE);
    // The detached sub-menu no longer belongs to a parent, so it outlives the DestroyMenu call and
    // is the one menu left.
    EXPECT_EQ(win32::sim::menus(), (std::vector<HMENU>{kept}));
}

// --- Pop-up menus ----------------------------------------------------------------------

class PopupMenuTest : public WindowTest {
protected:
    // The items lie at positions 0 to 3: a text, a separator, a grayed text and a text. Tests
    // below count on these positions and on the order. m_observe only notes messages, so a test
    // can still set m_respond to answer them.
    void SetUp() override {
        WindowTest::SetUp();
        m_owner = Create(WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
        m_menu = CreatePopupMenu();
        AppendMenuW(m_menu, MF_STRING, 40007, L"&Sign out");
        AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(m_menu, MF_STRING | MF_GRAYED, 40611, L"&Settings");
        AppendMenuW(m_menu, MF_STRING, 40522, L"Exit");
        m_observe = [this](HWND, UINT message, WPARAM wParam, LPARAM) {
            // Name gives "WM_COMMAND" for whatever it does not know, so a message added to this
            // list needs its own case there too.
            if (message == WM_ENTERMENULOOP || message == WM_INITMENUPOPUP || message == WM_MEASUREITEM ||
                message == WM_UNINITMENUPOPUP || message == WM_EXITMENULOOP || message == WM_COMMAND) {
                m_messages.push_back(Name(message) +
                                     (message == WM_COMMAND ? " " + std::to_string(wParam) : ""));
            }
        };
    }

    static std::string Name(UINT message) {
        switch (message) {
            case WM_ENTERMENULOOP:
                return "WM_ENTERMENULOOP";
            case WM_INITMENUPOPUP:
                return "WM_INITMENUPOPUP";
            case WM_MEASUREITEM:
                return "WM_MEASUREITEM";
            case WM_UNINITMENUPOPUP:
                return "WM_UNINITMENUPOPUP";
            case WM_EXITMENULOOP:
                return "WM_EXITMENULOOP";
            default:
                return "WM_COMMAND";
        }
    }

    // With TPM_RETURNCMD the result is the chosen id, or 0 if nothing was chosen. Without it the
    // result only says whether the menu was shown.
    UINT Track(UINT flags = TPM_RETURNCMD, int x = 500, int y = 400) {
        return static_cast<UINT>(TrackPopupMenu(m_menu, flags, x, y, 0, m_owner, nullptr));
    }

    HWND m_owner = nullptr;
    HMENU m_menu = nullptr;
    std::vector<std::string> m_messages;
};

struct ChoiceCase {
    const char* name;
    PopupMenuScript script;
    UINT chosen;
    bool missing = false;  // the script names an item the menu does not hold
};

void PrintTo(const ChoiceCase& test, std::ostream* out) { *out << test.name; }

class PopupChoiceTest : public PopupMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The same choice must be visible in three places: the return value, the simulator's list of shown
// menus and GetPopupMenuChoice.
TEST_P(PopupChoiceTest, TheScriptedChoiceComesBack) {
    win32::sim::scriptPopupMenu(GetParam().script);
    EXPECT_EQ(Track(), GetParam().chosen);
    EXPECT_EQ(win32::sim::shownPopupMenus().back().chosen, GetParam().chosen);
    EXPECT_EQ(win32::sim::shownPopupMenus().back().namedItemMissing, GetParam().missing);
    POPUPMENUCHOICE choice;
    ASSERT_EQ(GetPopupMenuChoice(&choice), TRUE);
    EXPECT_EQ(choice.wID, GetParam().chosen);
}

// A choice of 0 has three causes that namedItemMissing helps to tell apart. A dismissed menu and a
// grayed item leave it false, since nothing was named or the item is there. An id or text the menu
// lacks sets it.
INSTANTIATE_TEST_SUITE_P(Choices, PopupChoiceTest,
                         ::testing::Values(ChoiceCase{"ById", Script(40522), 40522},
                                           ChoiceCase{"ByTextWithoutAmpersands", Script(0, L"Sign out"),
                                                      40007},
                                           ChoiceCase{"ByTextInAnyCase", Script(0, L"sIGN OUT"), 40007},
                                           ChoiceCase{"Dismissed", Script(0), 0},
                                           ChoiceCase{"GrayedCannotBeChosen", Script(40611), 0},
                                           ChoiceCase{"NotInTheMenu", Script(12345), 0, true},
                                           ChoiceCase{"NoItemOfThatText", Script(0, L"Sign in"), 0, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A script taken back before any menu opened chooses in none.
TEST_F(PopupMenuTest, AWithdrawnScriptChoosesNothing) {
    EXPECT_FALSE(win32::sim::withdrawPopupMenuScript());
    win32::sim::scriptPopupMenu(Script(40007));
    win32::sim::scriptPopupMenu(Script(40522));
    // The script queued last is the one taken back. 40522 goes, 40007 stays for the first menu,
    // and the second menu finds no script and is dismissed.
    EXPECT_TRUE(win32::sim::withdrawPopupMenuScript());
    EXPECT_EQ(win32::sim::scriptedPopupMenus(), 1u);
    EXPECT_EQ(Track(), 40007u);
    EXPECT_EQ(Track(), 0u);
}

TEST_F(PopupMenuTest, WithoutAScriptTheMenuIsDismissedAfterItsOpeningMessages) {
    EXPECT_EQ(Track(), 0u);
    // No WM_MEASUREITEM appears because none of the items is owner-drawn, and no WM_COMMAND
    // because nothing was chosen.
    EXPECT_EQ(m_messages, (std::vector<std::string>{"WM_ENTERMENULOOP", "WM_INITMENUPOPUP",
                                                    "WM_UNINITMENUPOPUP", "WM_EXITMENULOOP"}));
    EXPECT_EQ(win32::sim::openPopupMenu(), nullptr);
}

TEST_F(PopupMenuTest, WithoutReturnCmdTheOwnerIsPostedTheCommand) {
    win32::sim::scriptPopupMenu(Script(40007));
    // The result is TRUE and not 40007. The command is posted, not sent, so it reaches the owner
    // only when the queue is pumped after the menu loop has ended.
    EXPECT_EQ(Track(TPM_RIGHTBUTTON), static_cast<UINT>(TRUE));
    EXPECT_EQ(m_messages.back(), "WM_EXITMENULOOP");
    win32::sim::pump();
    EXPECT_EQ(m_messages.back(), "WM_COMMAND 40007");
}

TEST_F(PopupMenuTest, TimersFireAndPostedMessagesRunWhileTheMenuIsOpen) {
    std::vector<std::string> seen;
    m_respond = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The timer and the post start from inside the menu's opening, at tick 0. Both can then
        // run before Track returns only if the menu loop itself handles the queue and the clock.
        if (message == WM_INITMENUPOPUP) {
            SetTimer(window, 7, 250, nullptr);
            PostMessageW(window, WM_APP, 0, 0);
        }
        if (message == WM_TIMER || message == WM_APP) {
            seen.push_back((message == WM_TIMER ? "timer at " : "posted at ") +
                           std::to_string(GetTickCount()) +
                           (win32::sim::openPopupMenu() == m_menu ? " open" : " closed"));
        }
        // Stops the timer after one firing, since SetTimer repeats until it is killed.
        if (message == WM_TIMER) {
            KillTimer(window, 7);
        }
        return std::nullopt;
    };
    // The menu stays open for 300 ms, so the 250 ms timer falls inside that time and the clock
    // stands at 300 when Track returns.
    win32::sim::scriptPopupMenu(Script(40522, {}, false, 8, 300));
    EXPECT_EQ(Track(), 40522u);
    EXPECT_EQ(seen, (std::vector<std::string>{"posted at 0 open", "timer at 250 open"}));
    EXPECT_EQ(GetTickCount(), 300u);
}

TEST_F(PopupMenuTest, ADownKeyGivenWhileOpenHighlightsTheNextItemPassingSeparators) {
    PopupMenuScript script = Script(40522);
    std::vector<UINT> states;
    script.whileOpen = [&](HMENU menu) {
        INPUT inputs[2];
        inputs[0].ki.wVk = static_cast<WORD>(VK_DOWN);
        inputs[1].ki.wVk = static_cast<WORD>(VK_DOWN);
        inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
        // Each pass sends a key down and a key up, then reads items 0 and 2. The first press
        // highlights item 0. The second passes the separator at 1 and lands on item 2, which shows
        // that a grayed item can be highlighted though it cannot be chosen.
        for (int press = 0; press < 2; ++press) {
            SendInput(2, inputs, static_cast<int>(sizeof(INPUT)));
            states.push_back(StateOf(menu, 0, TRUE) & MFS_HILITE);
            states.push_back(StateOf(menu, 2, TRUE) & MFS_HILITE);
        }
    };
    win32::sim::scriptPopupMenu(script);
    Track();
    EXPECT_EQ(states, (std::vector<UINT>{MFS_HILITE, 0, 0, MFS_HILITE}));
    EXPECT_EQ(StateOf(m_menu, 2, TRUE) & MFS_HILITE, 0u);  // a closed menu has no selection
}

TEST_F(PopupMenuTest, OwnerDrawnItemsAreMeasuredByTheOwnerAndAClickNamesWhereItLanded) {
    const HMENU menu = CreatePopupMenu();
    // For an owner-drawn item the last argument is not a text but a value handed back as itemData,
    // by which the owner tells the two items apart.
    AppendMenuW(menu, MF_OWNERDRAW, 11025, reinterpret_cast<LPCWSTR>(0x77));
    AppendMenuW(menu, MF_OWNERDRAW, 40523, reinterpret_cast<LPCWSTR>(0x78));
    m_respond = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_MEASUREITEM) {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            measure->itemWidth = 200;
            measure->itemHeight = measure->itemData == 0x77 ? 24 : 30;
            return TRUE;
        }
        return std::nullopt;
    };
    // Puts the cursor at a known place away from the menu, so that the move made by the click can
    // be seen.
    SetCursorPos(1, 1);
    // A negative clickX counts from the item's right edge: 300 - 4 = 296. The height is the middle
    // of the item: 446 + 24 / 2 = 458.
    win32::sim::scriptPopupMenu(Script(11025, {}, true, -4));
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN, 100, 500, m_owner, nullptr), 11025);
    POPUPMENUCHOICE choice;
    ASSERT_EQ(GetPopupMenuChoice(&choice), TRUE);
    EXPECT_EQ(choice.byMouse, TRUE);
    EXPECT_EQ(Rect(choice.rcItem), "(100,446,300,470)");  // 54 high, its bottom at the point
    EXPECT_EQ(choice.ptClick.x, 296);
    EXPECT_EQ(choice.ptClick.y, 458);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 296);  // the click moved the mouse there
    EXPECT_EQ(win32::sim::menu(menu)->items[1].measured.cy, 30);
    // Each owner-drawn item is measured once, after WM_INITMENUPOPUP, so the owner can still
    // change the menu before sizes are asked for.
    EXPECT_EQ(m_messages,
              (std::vector<std::string>{"WM_ENTERMENULOOP", "WM_INITMENUPOPUP", "WM_MEASUREITEM",
                                        "WM_MEASUREITEM", "WM_UNINITMENUPOPUP", "WM_EXITMENULOOP"}));
}

TEST_F(PopupMenuTest, AKeyboardChoiceLeavesTheCursorWhereItWas) {
    SetCursorPos(1700, 900);
    win32::sim::scriptPopupMenu(Script(40007));
    Track();
    POPUPMENUCHOICE choice;
    GetPopupMenuChoice(&choice);
    EXPECT_EQ(choice.byMouse, FALSE);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 1700);
}

TEST_F(PopupMenuTest, OneMenuIsOpenAtATimeAndBadArgumentsShowNothing) {
    // Starts at a value TrackPopupMenu is not expected to give, so FALSE afterwards proves that
    // whileOpen ran and that the inner call was refused.
    BOOL inner = -1;
    PopupMenuScript script = Script(40522);
    script.whileOpen = [&](HMENU) {
        inner = TrackPopupMenu(m_menu, TPM_RETURNCMD, 0, 0, 0, m_owner, nullptr);
    };
    win32::sim::scriptPopupMenu(script);
    EXPECT_EQ(Track(), 40522u);
    EXPECT_EQ(inner, FALSE);
    EXPECT_EQ(TrackPopupMenu(reinterpret_cast<HMENU>(0x1234), TPM_RETURNCMD, 0, 0, 0, m_owner, nullptr),
              FALSE);
    EXPECT_EQ(TrackPopupMenu(m_menu, TPM_RETURNCMD, 0, 0, 0, reinterpret_cast<HWND>(0x1234), nullptr), FALSE);
    // Just the outer menu counts as shown. The inner call, the bad menu handle and the bad owner
    // left no record.
    EXPECT_EQ(win32::sim::shownPopupMenus().size(), 1u);
}

TEST_F(PopupMenuTest, TheMenuLiesAsTheAlignmentFlagsSayAndIsRecorded) {
    win32::sim::clearJournal();
    win32::sim::scriptPopupMenu(Script(40522));
    // With TPM_RIGHTALIGN the given x is the menu's right edge, so the menu reaches from 500 back
    // to 404. The height is 3 * 20 + 9 = 69, which takes the bottom from 400 to 469.
    Track(TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_RIGHTBUTTON, 500, 400);
    const RECT rect = win32::sim::shownPopupMenus().back().rect;
    // Four items: three texts of 20 and a separator of 9; "Settings" is the widest.
    EXPECT_EQ(Rect(rect), "(404,400,500,469)");
    EXPECT_EQ(win32::sim::journalTexts().back(),
              "TrackPopupMenu(" + Handle(m_menu) +
                  ", TPM_RETURNCMD|TPM_RIGHTALIGN|TPM_RIGHTBUTTON, 500, 400, " + Handle(m_owner) +
                  ") -> 40522");
}

}  // namespace
