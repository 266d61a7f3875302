/*
 * Checks who may hold a hot key and what the system cursors return, on the simulated desktop. The
 * hot key tests work with two windows made by the fixture, call the Win32 functions on them and
 * read the surviving registrations from the simulator. The cursor tests compare handles and follow
 * the current cursor through successive SetCursor calls. Both groups also read the journal, whose
 * exact texts and limit are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/cursor.h"
#include "win32/hotkey.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

// MOD_NOREPEAT only stops repeated messages while the key is held. It is stored with a
// registration but does not tell one combination from another.
constexpr UINT kCtrlShift = MOD_CONTROL | MOD_SHIFT | MOD_NOREPEAT;

// Two windows are needed to tell what belongs to a combination, which is shared by all windows,
// from what belongs to an id, which is counted per window.
class HotKeyTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_window = Create(WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
        m_other = Create(WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
    }

    HWND m_window = nullptr;
    HWND m_other = nullptr;
};

// The third call differs from the first in window, id and repeat flag and is still refused,
// because Ctrl+Shift+D is taken. Ctrl+D has other modifiers and is free, which makes two
// registrations in all.
TEST_F(HotKeyTest, ACombinationBelongsToOneRegistrationWhateverTheRepeatFlag) {
    EXPECT_EQ(RegisterHotKey(m_window, 1, kCtrlShift, 'D'), TRUE);
    EXPECT_EQ(RegisterHotKey(m_window, 1, kCtrlShift, 'D'), FALSE);
    EXPECT_EQ(RegisterHotKey(m_other, 9, MOD_CONTROL | MOD_SHIFT, 'D'), FALSE);
    EXPECT_EQ(RegisterHotKey(m_other, 9, MOD_CONTROL, 'D'), TRUE);
    const auto hotKeys = win32::sim::hotKeys();
    ASSERT_EQ(hotKeys.size(), 2u);
    EXPECT_EQ(hotKeys[0].window, m_window);
    EXPECT_EQ(hotKeys[0].id, 1);
    EXPECT_EQ(hotKeys[0].modifiers, kCtrlShift);
    EXPECT_EQ(hotKeys[0].key, static_cast<UINT>('D'));
}

// Id 5 stands for two combinations of one window and one of the other. One call removes both of
// the first window's, so the second call finds nothing and returns FALSE.
TEST_F(HotKeyTest, IdsArePerWindowAndUnregisteringTakesEveryRegistrationOfTheId) {
    RegisterHotKey(m_window, 5, MOD_CONTROL, 'E');
    RegisterHotKey(m_window, 5, MOD_CONTROL | MOD_SHIFT, 'E');  // kept beside the first
    RegisterHotKey(m_other, 5, MOD_ALT, 'S');
    EXPECT_EQ(UnregisterHotKey(m_window, 5), TRUE);
    EXPECT_EQ(UnregisterHotKey(m_window, 5), FALSE);
    const auto hotKeys = win32::sim::hotKeys();
    ASSERT_EQ(hotKeys.size(), 1u);
    EXPECT_EQ(hotKeys[0].window, m_other);
}

// The second registration proves that the combination is really free again, not just missing from
// the list.
TEST_F(HotKeyTest, AWindowsHotKeysGoWithIt) {
    RegisterHotKey(m_window, 1, kCtrlShift, 'D');
    DestroyWindow(m_window);
    EXPECT_TRUE(win32::sim::hotKeys().empty());
    EXPECT_EQ(RegisterHotKey(m_other, 1, kCtrlShift, 'D'), TRUE);
}

// Neither a window of another process nor a number that names no window can own a hot key.
TEST_F(HotKeyTest, OnlyThisProcesssWindowsRegister) {
    const HWND foreign = win32::sim::addForeignWindow({});
    EXPECT_EQ(RegisterHotKey(foreign, 1, kCtrlShift, 'D'), FALSE);
    EXPECT_EQ(RegisterHotKey(reinterpret_cast<HWND>(0x7777), 1, kCtrlShift, 'D'), FALSE);
}

TEST_F(HotKeyTest, RegistrationsAreRecorded) {
    // Cleared so that the comparison of the whole journal sees just the two calls below.
    win32::sim::clearJournal();
    RegisterHotKey(m_window, 3, MOD_CONTROL | MOD_NOREPEAT, 'F');
    UnregisterHotKey(m_window, 3);
    const std::string window = Handle(m_window);
    // The key is written as its code, so 'F' appears as 0x46.
    EXPECT_EQ(win32::sim::journalTexts(),
              (std::vector<std::string>{
                  "RegisterHotKey(" + window + ", 3, MOD_CONTROL|MOD_NOREPEAT, 0x46) -> TRUE",
                  "UnregisterHotKey(" + window + ", 3) -> TRUE",
              }));
}

class CursorTest : public SimDesktopTest {};

// A long session keeps the journal's last calls; the count of the others goes with a clear
// or a reset.
TEST_F(CursorTest, TheJournalKeepsItsLastCallsAndCountsTheOthers) {
    const HCURSOR diagonal = LoadCursorW(nullptr, IDC_SIZENESW);
    // Must equal the simulator's own limit, or the counts below no longer fit.
    constexpr std::size_t kKept = 10000;
    for (std::size_t i = 0; i < kKept; ++i) {
        SetCursor(diagonal);
    }
    // This is call 10001: the oldest entry gives way, so 10000 remain and one is counted as
    // dropped. Loading a cursor writes no entry, otherwise the count would be higher.
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    const std::vector<std::string> journal = win32::sim::journalTexts();
    EXPECT_EQ(journal.size(), kKept);
    EXPECT_EQ(journal.back(), "SetCursor(IDC_SIZEWE) -> IDC_SIZENESW");
    EXPECT_EQ(win32::sim::droppedJournalEntries(), 1u);
    win32::sim::reset();
    EXPECT_EQ(win32::sim::droppedJournalEntries(), 0u);
}

// Callers may compare cursors by handle, since loading the same one again gives the same handle.
// The last three calls fail for a number that is no system cursor, for a module that is not null,
// and for a name given as text instead of a resource number.
TEST_F(CursorTest, EachSystemCursorHasOneHandle) {
    const HCURSOR sizeWe = LoadCursorW(nullptr, IDC_SIZEWE);
    ASSERT_NE(sizeWe, nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_SIZEWE), sizeWe);
    EXPECT_NE(LoadCursorW(nullptr, IDC_SIZENS), sizeWe);
    EXPECT_NE(LoadCursorW(nullptr, IDC_SIZENWSE), LoadCursorW(nullptr, IDC_SIZENESW));
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
    EXPECT_EQ(LoadCursorW(reinterpret_cast<HINSTANCE>(0x400000), IDC_SIZEWE), nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, L"IDC_SIZEWE"), nullptr);
}

// SetCursor returns the cursor it replaces, so the first call gives null and the second gives the
// diagonal one. The journal writes the same pair by name.
TEST_F(CursorTest, SetCursorKeepsTheCursorAndRecordsItByName) {
    EXPECT_EQ(win32::sim::currentCursor(), nullptr);
    const HCURSOR diagonal = LoadCursorW(nullptr, IDC_SIZENESW);
    EXPECT_EQ(SetCursor(diagonal), nullptr);
    EXPECT_EQ(SetCursor(LoadCursorW(nullptr, IDC_SIZEWE)), diagonal);
    EXPECT_EQ(win32::sim::currentCursor(), LoadCursorW(nullptr, IDC_SIZEWE));
    EXPECT_EQ(win32::sim::journalTexts(), (std::vector<std::string>{
                                              "SetCursor(IDC_SIZENESW) -> null",
                                              "SetCursor(IDC_SIZEWE) -> IDC_SIZENESW",
                                          }));
}

}  // namespace
