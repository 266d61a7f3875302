#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/sim.h"
#include "windowtest.h"

namespace {

constexpr RECT kPlace{100, 100, 600, 500};

class WindowStateTest : public WindowTest {};

TEST_F(WindowStateTest, TheStyleCarriesTheWindowsStates) {
    const HWND window = Create(WS_OVERLAPPEDWINDOW, kPlace, nullptr, WS_EX_LAYOUTRTL);
    const auto style = [&] {
        return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    };
    EXPECT_EQ(style(), WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), WS_EX_LAYOUTRTL);
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_EQ(style(), WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE);
    ShowWindow(window, SW_MAXIMIZE);
    EnableWindow(window, FALSE);
    EXPECT_EQ(style(), WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE | WS_DISABLED);
}

TEST_F(WindowStateTest, SettingTheStyleSetsTheStatesItsBitsName) {
    const HWND window = Create(WS_OVERLAPPEDWINDOW, kPlace);
    EXPECT_EQ(static_cast<DWORD>(SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_VISIBLE | WS_DISABLED)),
              WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsWindowEnabled(window));
    ClearLog();
    SetWindowLongPtrW(window, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), WS_EX_TOOLWINDOW);
    EXPECT_EQ(Log(), std::vector<std::string>{});  // no message
}

struct SystemCommandCase {
    const char* name;
    WPARAM command;
    bool iconic;
    bool zoomed;
    bool exists;
    const char* journal;
};

void PrintTo(const SystemCommandCase& test, std::ostream* out) { *out << test.name; }

const SystemCommandCase kSystemCommands[] = {
    {"Minimize", SC_MINIMIZE, true, false, true, "SC_MINIMIZE"},
    {"Maximize", SC_MAXIMIZE, false, true, true, "SC_MAXIMIZE"},
    {"RestoreOfRestored", SC_RESTORE, false, false, true, "SC_RESTORE"},
    {"CloseSendsCloseWhichDestroys", SC_CLOSE, false, false, false, "SC_CLOSE"},
    {"LowBitsAreMasked", SC_MINIMIZE | 0x3, true, false, true, "SC_MINIMIZE+3"},
    {"SizeIsOnlyRecorded", SC_SIZE + 1, false, false, true, "SC_SIZE+1"},
    {"MoveIsOnlyRecorded", SC_MOVE | HTCAPTION, false, false, true, "SC_MOVE+2"},
    {"ContextHelpIsOnlyRecorded", SC_CONTEXTHELP, false, false, true, "SC_CONTEXTHELP"},
};

class SystemCommandTest : public WindowStateTest, public ::testing::WithParamInterface<SystemCommandCase> {};

TEST_P(SystemCommandTest, TheDefaultProcessingRunsTheCommand) {
    const SystemCommandCase& test = GetParam();
    const HWND window = Create(WS_OVERLAPPEDWINDOW, kPlace);
    ShowWindow(window, SW_SHOWNORMAL);
    win32::sim::clearJournal();
    SendMessageW(window, WM_SYSCOMMAND, test.command, 0);
    EXPECT_EQ(IsWindow(window) != FALSE, test.exists);
    EXPECT_EQ(IsIconic(window) != FALSE, test.iconic);
    EXPECT_EQ(IsZoomed(window) != FALSE, test.zoomed);
    const auto journal = win32::sim::journalTexts();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "DefWindowProcW(" + Handle(window) + ", WM_SYSCOMMAND, " + test.journal + ")");
}

INSTANTIATE_TEST_SUITE_P(Commands, SystemCommandTest, ::testing::ValuesIn(kSystemCommands),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(WindowStateTest, AWindowWithAParentButNoChildStyleIsOwned) {
    const HWND owner = Create(WS_OVERLAPPEDWINDOW, kPlace, nullptr, 0, "owner");
    const HWND owned = Create(WS_POPUP, kPlace, owner, 0, "owned");
    const HWND child = Create(WS_CHILD, {0, 0, 10, 10}, owner, 0, "child");
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    EXPECT_EQ(GetWindow(child, GW_OWNER), nullptr);
    EXPECT_EQ(GetParent(owned), owner);
    EXPECT_EQ(GetParent(child), owner);
    ClearLog();
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_EQ(Logged({WM_DESTROY}),
              (std::vector<std::string>{"owner WM_DESTROY", "owned WM_DESTROY", "child WM_DESTROY"}));
}

TEST_F(WindowStateTest, TheMessageFilterKeepsWhatWasAllowed) {
    const HWND window = Create(WS_OVERLAPPEDWINDOW, kPlace);
    const UINT message = RegisterWindowMessageW(L"TaskbarButtonCreated");
    CHANGEFILTERSTRUCT status;
    win32::sim::clearJournal();
    EXPECT_EQ(ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, &status), TRUE);
    EXPECT_EQ(status.ExtStatus, MSGFLTINFO_NONE);
    EXPECT_EQ(ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, &status), TRUE);
    EXPECT_EQ(status.ExtStatus, MSGFLTINFO_ALREADYALLOWED_FORWND);
    EXPECT_EQ(ChangeWindowMessageFilterEx(window, message, MSGFLT_DISALLOW, nullptr), TRUE);
    EXPECT_EQ(ChangeWindowMessageFilterEx(window, message, MSGFLT_DISALLOW, &status), TRUE);
    EXPECT_EQ(status.ExtStatus, MSGFLTINFO_ALREADYDISALLOWED_FORWND);
    status.cbSize = 12;
    EXPECT_EQ(ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, &status), FALSE);
    EXPECT_EQ(ChangeWindowMessageFilterEx(nullptr, message, MSGFLT_ALLOW, nullptr), FALSE);
    EXPECT_EQ(win32::sim::journalTexts().front(),
              "ChangeWindowMessageFilterEx(" + Handle(window) + ", " +
                  Handle(reinterpret_cast<void*>(static_cast<std::uintptr_t>(message))) +
                  ", MSGFLT_ALLOW) -> TRUE");
}

TEST_F(WindowStateTest, TheSnapshotShowsStatesDpiAndOwnership) {
    const HWND window = Create(WS_OVERLAPPEDWINDOW, kPlace);
    ShowWindow(window, SW_MAXIMIZE);
    const auto windows = win32::sim::windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0].maximized);
    EXPECT_FALSE(windows[0].minimized);
    EXPECT_EQ(windows[0].dpi, 96u);
    EXPECT_EQ(windows[0].style, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE);
    EXPECT_EQ(windows[0].processId, GetCurrentProcessId());
    EXPECT_EQ(Rect(windows[0].rect), Rect({-4, -4, 1924, 1044}));
}

TEST_F(WindowStateTest, CreationAndDestructionAreRecorded) {
    const HWND window = Create(WS_POPUP, {1, 2, 31, 42});
    DestroyWindow(window);
    DestroyWindow(window);
    EXPECT_EQ(win32::sim::journalTexts(),
              (std::vector<std::string>{
                  "CreateWindowExW(0x0, \"Win32TestWindow\", \"test\", 0x80000000, 1, 2, 30, 40, null) -> " +
                      Handle(window),
                  "DestroyWindow(" + Handle(window) + ") -> TRUE",
                  "DestroyWindow(" + Handle(window) + ") -> FALSE",
              }));
}

}  // namespace
