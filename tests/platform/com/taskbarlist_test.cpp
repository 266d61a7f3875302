/*
 * Drives the taskbar list object through its COM interface and checks the outcome in the simulated
 * taskbar: the state of a window's button, the journal of calls and the messages that reach the
 * window. The fixture makes one window and notes each WM_COMMAND it receives together with the
 * sending process. A list has to be created and then initialized with HrInit before it serves
 * calls, which Ready does in one step. What a list sets is kept with the window's button, so it
 * outlasts the list but not a recreated button.
 */
#include "com/taskbarlist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "com/cocreateinstance.h"
#include "com/comptr.h"
#include "com/sim.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// An opaque handle value that the tests only compare and print; it appears in the journal as
// 0x5200000.
const HICON kBadge = reinterpret_cast<HICON>(0x5200000);

class TaskbarListTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // Both vectors grow together, so the same index in each belongs to the same message. The
        // sender has to be read here, while the message is being handled.
        m_windows = std::make_unique<RecordingWindowClass>([this](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_COMMAND) {
                m_commands.push_back(wParam);
                m_senders.push_back(GetCurrentMessageSenderProcessId());
            }
        });
        m_window = m_windows->Create(0, 0, 300, 200);
    }

    void TearDown() override {
        // The windows go first and the desktop after them, the reverse of the order in SetUp. The
        // callback also uses members of this fixture, so it must not outlive them.
        m_windows.reset();
        SimDesktopTest::TearDown();
    }

    static com::ComPtr<ITaskbarList3> Create() {
        com::ComPtr<ITaskbarList3> list;
        CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_ITaskbarList3,
                         list.ReleaseAndGetVoidAddressOf());
        return list;
    }

    // For tests that are not about initialization. Used as a temporary, the list is released at
    // the end of the statement, which the overlay test relies on.
    static com::ComPtr<ITaskbarList3> Ready() {
        com::ComPtr<ITaskbarList3> list = Create();
        list->HrInit();
        return list;
    }

    // Formats a handle the way the journal does, in lower-case hexadecimal after 0x, so that
    // expected journal lines can be built for a window whose handle differs between runs.
    static std::string Handle(HWND window) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%zx",
                      static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(window)));
        return text;
    }

    static THUMBBUTTON Button(UINT id, const wchar_t* tip, DWORD flags = THBF_ENABLED) {
        THUMBBUTTON button;
        button.dwMask = THB_ICON | THB_TOOLTIP | THB_FLAGS;
        button.iId = id;
        button.hIcon = kBadge;
        // At most 259 characters are copied into the 260 of the tip; for a shorter tip wcsncpy
        // fills the rest of those 259 with zeros, which ends the text.
        std::wcsncpy(button.szTip, tip, 259);
        button.dwFlags = flags;
        return button;
    }

    std::unique_ptr<RecordingWindowClass> m_windows;
    HWND m_window = nullptr;
    std::vector<WPARAM> m_commands;
    std::vector<DWORD> m_senders;
};

TEST_F(TaskbarListTest, OnlyTheTaskbarListIsCreatedAndOnlyWhenTheSystemProvidesIt) {
    // Starts as a non-null value so that the check below proves a failed creation clears the
    // pointer.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(IID_IUnknown, nullptr, CLSCTX_ALL, IID_ITaskbarList3, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    // A known class asked for an interface it lacks gives E_NOINTERFACE, while an unknown or
    // unavailable class gives REGDB_E_CLASSNOTREG.
    EXPECT_EQ(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_IClassFactory, &object),
              E_NOINTERFACE);
    com::sim::setTaskbarListAvailable(false);
    EXPECT_EQ(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_ITaskbarList3, &object),
              REGDB_E_CLASSNOTREG);
    // None of the failed creations may leave an object behind.
    EXPECT_EQ(com::sim::liveTaskbarLists(), 0u);
}

TEST_F(TaskbarListTest, AListServesOnlyAfterHrInitSucceeded) {
    com::sim::setTaskbarListInitResult(E_FAIL);
    com::ComPtr<ITaskbarList3> list = Create();
    EXPECT_EQ(list->HrInit(), E_FAIL);
    // A failed HrInit leaves the list unusable, and the refused call must not create any state for
    // the button. The same list can still be initialized later, as the next lines show.
    EXPECT_EQ(list->SetOverlayIcon(m_window, kBadge, L"Missed notifications"), E_UNEXPECTED);
    EXPECT_FALSE(com::sim::taskbarButton(m_window));
    com::sim::setTaskbarListInitResult(S_OK);
    EXPECT_EQ(list->HrInit(), S_OK);
    EXPECT_EQ(list->SetOverlayIcon(m_window, kBadge, L"Missed notifications"), S_OK);
    const std::string overlay =
        "SetOverlayIcon(" + Handle(m_window) + ", 0x5200000, \"Missed notifications\")";
    // Refused calls are journaled too, each with its result after the arrow, so the order of the
    // four attempts can be checked.
    EXPECT_EQ(com::sim::taskbarJournal(),
              (std::vector<std::string>{"HrInit() -> E_FAIL", overlay + " -> E_UNEXPECTED",
                                        "HrInit() -> S_OK", overlay + " -> S_OK"}));
}

TEST_F(TaskbarListTest, TheOverlayBelongsToTheButtonNotToTheList) {
    Ready()->SetOverlayIcon(m_window, kBadge, L"Missed notifications");
    EXPECT_EQ(com::sim::liveTaskbarLists(), 0u);  // released, and the overlay stays
    const auto state = com::sim::taskbarButton(m_window);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->overlay, kBadge);
    EXPECT_EQ(state->overlayDescription, L"Missed notifications");
    // A null icon takes the overlay away. It works through a second list, since the overlay is not
    // tied to the one that set it.
    EXPECT_EQ(Ready()->SetOverlayIcon(m_window, nullptr, L""), S_OK);
    EXPECT_EQ(com::sim::taskbarButton(m_window)->overlay, nullptr);
    EXPECT_EQ(Ready()->SetOverlayIcon(reinterpret_cast<HWND>(0x4711), kBadge, L""), E_INVALIDARG);
    com::sim::setOverlayIconResult(E_FAIL);
    EXPECT_EQ(Ready()->SetOverlayIcon(m_window, kBadge, L""), E_FAIL);
}

TEST_F(TaskbarListTest, TheToolbarIsAddedOnceAndThenOnlyUpdated) {
    const com::ComPtr<ITaskbarList3> list = Ready();
    // Eight is one more than the seven buttons a thumbnail toolbar can hold. The refused call must
    // not count as the one permitted add, or the add of two buttons below would fail.
    std::vector<THUMBBUTTON> eight(8, Button(1, L"x"));
    EXPECT_EQ(list->ThumbBarAddButtons(m_window, 8, eight.data()), E_INVALIDARG);
    const THUMBBUTTON buttons[] = {Button(1, L"Mute"), Button(2, L"Hang up")};
    EXPECT_EQ(list->ThumbBarUpdateButtons(m_window, 1, buttons), E_INVALIDARG);  // before it was added
    EXPECT_EQ(list->ThumbBarAddButtons(m_window, 2, buttons), S_OK);
    EXPECT_EQ(list->ThumbBarAddButtons(m_window, 2, buttons), E_INVALIDARG);
    THUMBBUTTON update;
    // The mask names the flags alone, so the tip and icon of this record are not taken over and
    // "Hang up" stays.
    update.dwMask = THB_FLAGS;
    update.iId = 2;
    update.dwFlags = THBF_DISABLED;
    EXPECT_EQ(list->ThumbBarUpdateButtons(m_window, 1, &update), S_OK);
    // No button has the id 9, and an update cannot add one.
    update.iId = 9;
    EXPECT_EQ(list->ThumbBarUpdateButtons(m_window, 1, &update), E_INVALIDARG);
    const auto state = com::sim::taskbarButton(m_window);
    ASSERT_EQ(state->buttons.size(), 2u);
    EXPECT_EQ(state->buttons[1].tip, L"Hang up");  // the update changed the flags only
    EXPECT_EQ(state->buttons[1].flags, THBF_DISABLED);
}

TEST_F(TaskbarListTest, AClickReachesTheWindowFromTheShellUnlessTheButtonCannotBeClicked) {
    const THUMBBUTTON buttons[] = {Button(1, L"Mute"), Button(2, L"Hang up", THBF_DISABLED)};
    Ready()->ThumbBarAddButtons(m_window, 2, buttons);
    EXPECT_TRUE(com::sim::clickThumbnailButton(m_window, 1));
    EXPECT_FALSE(com::sim::clickThumbnailButton(m_window, 2));
    EXPECT_FALSE(com::sim::clickThumbnailButton(m_window, 3));
    // The low word carries the button id and the high word the click code. One entry is expected:
    // button 2 is disabled and button 3 does not exist, so neither sends a message.
    EXPECT_EQ(m_commands, (std::vector<WPARAM>{MAKEWPARAM(1, THBN_CLICKED)}));
    EXPECT_EQ(m_senders, (std::vector<DWORD>{win32::sim::kShellProcessId}));
}

TEST_F(TaskbarListTest, ARecreatedButtonHasLostItsOverlayAndToolbar) {
    UINT created = 0;
    m_windows.reset();
    m_windows = std::make_unique<RecordingWindowClass>([&created](HWND, UINT message, WPARAM, LPARAM) {
        // The number of a registered message is handed out at run time, the same one for the same
        // name, so it is compared here and cannot be a case label.
        if (message == RegisterWindowMessageW(L"TaskbarButtonCreated")) {
            ++created;
        }
    });
    const com::ComPtr<ITaskbarList3> list = Ready();
    list->SetOverlayIcon(m_window, kBadge, L"Missed notifications");
    const THUMBBUTTON button = Button(1, L"Mute");
    list->ThumbBarAddButtons(m_window, 1, &button);
    com::sim::recreateTaskbarButton(m_window);
    EXPECT_EQ(created, 1u);
    EXPECT_FALSE(com::sim::taskbarButton(m_window));
    // With a toolbar still in place this would give E_INVALIDARG, as a second add does.
    EXPECT_EQ(list->ThumbBarAddButtons(m_window, 1, &button), S_OK);  // the new button takes a toolbar again
}

}  // namespace
