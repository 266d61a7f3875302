/*
 * Checks how the simulated shell handles Shell_NotifyIconW: which add, modify and delete calls it
 * accepts, what it keeps of each record, and what a stop and restart do to the icons held. The
 * tests build a record for one window and one id, pass it to the shell, then compare the returned
 * BOOL with the icon list or journal read back through win32::sim. Because the window and id stay
 * the same, successive calls in a test act on the same icon, so their order decides the result.
 */
#include "win32/shell.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "win32/sim.h"
#include "windowtest.h"

namespace {

// The tests only compare these handles or look for them in the journal, where this one is printed
// as 0x5000.
const HICON kMainIcon = reinterpret_cast<HICON>(0x5000);
const HICON kAwayIcon = reinterpret_cast<HICON>(0x5004);
// WM_APP is 0x8000, so this is the 0x8007 that the journal test expects as the message number.
constexpr UINT kCallback = WM_APP + 7;

class NotificationIconTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_window = Create(WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
    }

    // cbSize is left alone here, so the record relies on the size its type gives it; the test for
    // another size overwrites it. The copy stops at 127 characters, and wcsncpy fills the rest of
    // that range with zeros for a shorter tip, which ends the text.
    NOTIFYICONDATAW Record(UINT flags, HICON icon = kMainIcon, const wchar_t* tip = L"Korvath Quelvo") const {
        NOTIFYICONDATAW data;
        data.hWnd = m_window;
        data.uID = 102;
        data.uFlags = flags;
        data.uCallbackMessage = kCallback;
        data.hIcon = icon;
        std::wcsncpy(data.szTip, tip, 127);
        return data;
    }

    // The record is taken by value so that a temporary from Record can be passed while the API
    // still gets an address.
    BOOL Notify(DWORD message, NOTIFYICONDATAW data) { return Shell_NotifyIconW(message, &data); }

    HWND m_window = nullptr;
};

// One call with the BOOL it must return. The flags go into the record unchanged, and 0 is enough
// for a delete.
struct IconCall {
    DWORD message;
    UINT flags;
    BOOL result;
};

struct IconCase {
    const char* name;
    std::vector<IconCall> calls;
    std::size_t icons;  // held afterwards
};

// GoogleTest finds this overload by argument type and prints the case name on a failure instead of
// the raw bytes of the struct.
void PrintTo(const IconCase& test, std::ostream* out) { *out << test.name; }

constexpr UINT kAll = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// The refused calls matter as much as the accepted ones: a second add returns FALSE and leaves one
// icon, not two, and the unknown message 7 returns FALSE without disturbing the icon added before
// it.
const IconCase kIconCases[] = {
    {"AddModifyDelete", {{NIM_ADD, kAll, TRUE}, {NIM_MODIFY, NIF_TIP, TRUE}, {NIM_DELETE, 0, TRUE}}, 0},
    {"ModifyBeforeAdd", {{NIM_MODIFY, NIF_TIP, FALSE}, {NIM_ADD, kAll, TRUE}}, 1},
    {"DeleteBeforeAdd", {{NIM_DELETE, 0, FALSE}}, 0},
    {"AddTwice", {{NIM_ADD, kAll, TRUE}, {NIM_ADD, kAll, FALSE}}, 1},
    {"DeleteTwice", {{NIM_ADD, kAll, TRUE}, {NIM_DELETE, 0, TRUE}, {NIM_DELETE, 0, FALSE}}, 0},
    {"UnknownMessage", {{NIM_ADD, kAll, TRUE}, {7, 0, FALSE}}, 1},
};

class NotificationIconCaseTest : public NotificationIconTest,
                                 public ::testing::WithParamInterface<IconCase> {};

TEST_P(NotificationIconCaseTest, TheShellRefusesWhatItCannotDo) {
    // The calls run in order against the same shell, so each result depends on the ones before. In
    // DeleteTwice the same delete first gives TRUE and then, with the icon gone, FALSE.
    for (const IconCall& call : GetParam().calls) {
        EXPECT_EQ(Notify(call.message, Record(call.flags)), call.result) << call.message;
    }
    EXPECT_EQ(win32::sim::notificationIcons().size(), GetParam().icons);
}

INSTANTIATE_TEST_SUITE_P(Calls, NotificationIconCaseTest, ::testing::ValuesIn(kIconCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NotificationIconTest, TheShellKeepsOnlyTheFieldsTheFlagsName) {
    Notify(NIM_ADD, Record(kAll));
    // The record carries a tip too, but only NIF_ICON is set, so the text "ignored" must not reach
    // the icon.
    Notify(NIM_MODIFY, Record(NIF_ICON, kAwayIcon, L"ignored"));
    // The reverse case: the icon handle is null but NIF_ICON is not set, so kAwayIcon must
    // survive. The callback message is set by the add alone and must outlast both changes.
    Notify(NIM_MODIFY, Record(NIF_TIP, nullptr, L"Korvath Quelvo\nSigned out"));
    const auto icons = win32::sim::notificationIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].window, m_window);
    EXPECT_EQ(icons[0].id, 102u);
    EXPECT_EQ(icons[0].callbackMessage, kCallback);
    EXPECT_EQ(icons[0].icon, kAwayIcon);
    EXPECT_EQ(icons[0].tip, L"Korvath Quelvo\nSigned out");
}

TEST_F(NotificationIconTest, ATipWithoutTerminatorIsCutTo127Characters) {
    NOTIFYICONDATAW data = Record(kAll);
    // This overwrites the whole array, terminator included, so the shell cannot rely on finding an
    // end. The last element is given up for the terminator, which leaves 127 characters.
    std::fill(std::begin(data.szTip), std::end(data.szTip), L'x');
    ASSERT_EQ(Shell_NotifyIconW(NIM_ADD, &data), TRUE);
    EXPECT_EQ(win32::sim::notificationIcons().at(0).tip, std::wstring(127, L'x'));
}

TEST_F(NotificationIconTest, ARecordOfAnotherSizeOrAWindowThatDoesNotExistIsRefused) {
    NOTIFYICONDATAW data = Record(kAll);
    data.cbSize = 504;
    EXPECT_EQ(Shell_NotifyIconW(NIM_ADD, &data), FALSE);
    // The record is built afresh to get its proper size back; otherwise the refusal below could
    // still come from cbSize and not from the null window.
    data = Record(kAll);
    data.hWnd = nullptr;
    EXPECT_EQ(Shell_NotifyIconW(NIM_ADD, &data), FALSE);
    EXPECT_EQ(Shell_NotifyIconW(NIM_ADD, nullptr), FALSE);
    EXPECT_TRUE(win32::sim::notificationIcons().empty());
}

TEST_F(NotificationIconTest, AnIconOutlivesItsWindowUntilDeleted) {
    Notify(NIM_ADD, Record(kAll));
    DestroyWindow(m_window);
    EXPECT_EQ(win32::sim::notificationIcons().size(), 1u);
    // The window is gone, but its handle value and the id still identify the icon, so a record
    // without any flags can delete it.
    EXPECT_EQ(Notify(NIM_DELETE, Record(0)), TRUE);
    EXPECT_TRUE(win32::sim::notificationIcons().empty());
}

TEST_F(NotificationIconTest, AStoppedShellRefusesAndARestartedOneHasForgottenItsIcons) {
    Notify(NIM_ADD, Record(kAll));
    win32::sim::stopShell();
    EXPECT_EQ(Notify(NIM_MODIFY, Record(NIF_TIP)), FALSE);
    // Registering the same string gives the same message number throughout the session, so this
    // number matches the one the restarted shell posts.
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    std::vector<DWORD> senders;
    // The sender is asked for inside the observer because it belongs to the message being handled
    // at that moment. Collecting into a vector also shows that the message arrives exactly once.
    m_observe = [&](HWND, UINT message, WPARAM, LPARAM) {
        if (message == taskbarCreated) {
            senders.push_back(GetCurrentMessageSenderProcessId());
        }
    };
    win32::sim::restartShell();
    EXPECT_TRUE(win32::sim::notificationIcons().empty());
    EXPECT_TRUE(senders.empty());  // posted: it arrives when the queue is pumped
    win32::sim::pump();
    EXPECT_EQ(senders, std::vector<DWORD>{win32::sim::kShellProcessId});
    // The shell runs again but has lost the icon, so a modify fails just as it does before any
    // add. A program has to add its icon anew after the restart.
    EXPECT_EQ(Notify(NIM_MODIFY, Record(NIF_TIP)), FALSE);
    EXPECT_EQ(Notify(NIM_ADD, Record(kAll)), TRUE);
}

TEST_F(NotificationIconTest, EveryCallIsRecorded) {
    // Clearing here drops whatever SetUp caused to be recorded, so the expected list can start
    // with the first Notify.
    win32::sim::clearJournal();
    Notify(NIM_ADD, Record(kAll, kMainIcon, L"Korvath Quelvo\n\"Signed out\""));
    Notify(NIM_DELETE, Record(0));
    // The second delete fails, yet it must still appear in the journal, with FALSE as its result.
    // The tip in the first call holds a line break and quotes to show that they are escaped, so
    // each entry stays on one line.
    Notify(NIM_DELETE, Record(0));
    const std::string window = Handle(m_window);
    EXPECT_EQ(win32::sim::journalTexts(),
              (std::vector<std::string>{
                  "Shell_NotifyIconW(NIM_ADD, " + window +
                      ", 102, NIF_MESSAGE|NIF_ICON|NIF_TIP, message 0x8007, icon 0x5000, tip \"Korvath "
                      "Quelvo\\n\\\"Signed out\\\"\") -> TRUE",
                  "Shell_NotifyIconW(NIM_DELETE, " + window + ", 102, 0) -> TRUE",
                  "Shell_NotifyIconW(NIM_DELETE, " + window + ", 102, 0) -> FALSE",
              }));
}

}  // namespace
