// Dialogs made from layout templates: creation, the message map first and the library's
// default processing after it, attaching and detaching, DPI, and the mouse notice.

#include "oq/vexadialogimpl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "oq/sim.h"
#include "oq/vexaappext.h"
#include "oq/vexamessages.h"
#include "testdialog.h"
#include "win32/activation.h"
#include "win32/input.h"
#include "win32/inputsim.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

using VexaDialogTest = OqDialogTest;

// Reads at most 63 characters, which is enough for the texts used here. The buffer starts zeroed,
// so a window without text gives an empty string.
std::wstring NativeText(HWND window) {
    wchar_t buffer[64] = {};
    GetWindowTextW(window, buffer, 64);
    return buffer;
}

// The dialog object must be attached before its first message, or its message map would run with
// null handles. The init message comes last and only once, when the elements can already be looked
// up.
TEST_F(VexaDialogTest, CreationAttachesFirstAndSendsInitDialogOnceWithEverythingInPlace) {
    TestDialog dialog;
    HVEXAWND buttonAtInit = nullptr;
    // Looks the button up while the init message is being handled; after creation it would be too
    // late to show that the element was there in time.
    dialog.handler = [&](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == kInitDialog) {
            buttonAtInit = vexaGetDlgItem(dialog.m_hVexaWnd, 30010);
        }
        return FALSE;
    };
    const HVEXAWND window = dialog.Create();

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dialog.m_hVexaWnd, window);
    EXPECT_EQ(dialog.m_hWnd, vexaGetHWND(window));
    ASSERT_FALSE(dialog.seen.empty());
    EXPECT_EQ(dialog.seen.front().message, WM_NCCREATE);
    // The recorder stored the object's handles as they were at each message, so this covers the
    // whole creation and not only its end.
    for (const TestDialog::Seen& entry : dialog.seen) {
        EXPECT_EQ(entry.window, dialog.m_hWnd) << entry.message;
        EXPECT_EQ(entry.attachedNative, dialog.m_hWnd) << entry.message;
        EXPECT_EQ(entry.attachedWindow, window) << entry.message;
    }
    EXPECT_EQ(dialog.Of(kInitDialog).size(), 1u);
    EXPECT_EQ(dialog.seen.back().message, kInitDialog);
    EXPECT_NE(buttonAtInit, nullptr);
    EXPECT_EQ(OQ::sim::findDialog(kTestDialogTemplate), window);
    EXPECT_EQ(OQ::sim::hostedWindow(dialog.m_hWnd), window);
}

// Position and size are both scaled by DPI/96. At 144 DPI the template's 10,20 and 200 by 100
// become 15,30 and 300 by 150, hence the right edge at 315 and the bottom at 180.
TEST_F(VexaDialogTest, TheNativeWindowHasTheTemplatesTextSizeAndVisibilityAtTheSystemDpi) {
    struct Case {
        int systemDpi;
        UINT templateId;
        RECT rect;
        bool visible;
        std::wstring text;
    };
    const Case cases[] = {
        {96, kTestDialogTemplate, {10, 20, 210, 120}, true, L"Test dialog"},
        {144, kTestDialogTemplate, {15, 30, 315, 180}, true, L"Test dialog"},
        {120, kHiddenDialogTemplate, {0, 0, 125, 63}, false, L""},
    };
    for (const Case& c : cases) {
        // Must come before the creation, since a dialog takes the system DPI at that moment.
        OQ::sim::setSystemDpi(c.systemDpi);
        TestDialog dialog;
        const HVEXAWND window = dialog.Create(c.templateId);
        RECT rect;
        ASSERT_TRUE(GetWindowRect(dialog.m_hWnd, &rect));
        EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}),
                  (std::array{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}))
            << c.systemDpi;
        EXPECT_EQ(IsWindowVisible(dialog.m_hWnd) != FALSE, c.visible) << c.systemDpi;
        EXPECT_EQ(NativeText(dialog.m_hWnd), c.text) << c.systemDpi;
        EXPECT_EQ(vexaGetDPI(window), c.systemDpi);
        EXPECT_EQ(OQ::CVexaAppExt::GetDpiForWindow(dialog.m_hWnd), c.systemDpi);
        // The window does not go with the dialog object, so it is destroyed here before the next
        // case makes its own.
        DestroyWindow(dialog.m_hWnd);
    }
}

// The DPI belongs to the dialog as a whole: setting it through one element changes it for the
// dialog and the other elements. A later change of the system DPI matters only where no dialog is
// found, for null or an unknown native window.
TEST_F(VexaDialogTest, ElementsShareTheirDialogsDpiAndNoDialogHasTheSystemDpi) {
    OQ::sim::setSystemDpi(120);
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    OQ::sim::setSystemDpi(144);
    EXPECT_TRUE(OQ::sim::setDpi(vexaGetDlgItem(window, 30021), 168));
    EXPECT_EQ(vexaGetDPI(window), 168);
    EXPECT_EQ(vexaGetDPI(vexaGetDlgItem(window, 30010)), 168);
    EXPECT_EQ(OQ::CVexaAppExt::GetDpiForWindow(dialog.m_hWnd), 168);
    EXPECT_EQ(OQ::CVexaAppExt::GetDpiForWindow(nullptr), 144);
    EXPECT_EQ(OQ::CVexaAppExt::GetDpiForWindow(reinterpret_cast<HWND>(0x5555)), 144);
    OQ::sim::reset();
    EXPECT_EQ(OQ::CVexaAppExt::GetDpiForWindow(nullptr), OQ::sim::DefaultSystemDpi);
}

// Both routes, through the native window and through the library handle, reach the same map and
// return its 42. What the map declines goes to the default processing, which gives 0 for an
// unknown message and really sets the text for WM_SETTEXT.
TEST_F(VexaDialogTest, AHandledMessageGivesTheMapsResultAndAnUnhandledOneTheDefault) {
    TestDialog dialog;
    dialog.handler = [](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message == WM_USER) {
            result = 42;
            return TRUE;
        }
        return FALSE;
    };
    const HVEXAWND window = dialog.Create();

    EXPECT_EQ(SendMessageW(dialog.m_hWnd, WM_USER, 0, 0), 42);
    EXPECT_EQ(vexaSendMessage(window, WM_USER, 0, 0), 42);
    EXPECT_EQ(vexaSendMessage(window, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(vexaSendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Renamed")), TRUE);
    EXPECT_EQ(NativeText(dialog.m_hWnd), L"Renamed");
    EXPECT_EQ(dialog.Of(WM_USER + 1).size(), 1u);
}

// Handling a message replaces the default processing and does not merely precede it, so the title
// stays the template's.
TEST_F(VexaDialogTest, AHandledSetTextLeavesTheWindowAlone) {
    TestDialog dialog;
    dialog.handler = [](UINT message, WPARAM, LPARAM, LRESULT&) {
        return message == WM_SETTEXT;
    };
    dialog.Create();
    SendMessageW(dialog.m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Renamed"));
    EXPECT_EQ(NativeText(dialog.m_hWnd), L"Test dialog");
}

// The default native procedure would destroy a window on WM_CLOSE; the library's default does not,
// whether the message is sent or posted. A dialog that should close has to do so in its own map.
TEST_F(VexaDialogTest, CloseByDefaultNeverDestroysTheDialog) {
    TestDialog dialog;
    dialog.Create();
    SendMessageW(dialog.m_hWnd, WM_CLOSE, 0, 0);
    PostMessageW(dialog.m_hWnd, WM_CLOSE, 0, 0);
    win32::sim::pump();
    EXPECT_TRUE(IsWindow(dialog.m_hWnd));
    EXPECT_EQ(dialog.Of(WM_CLOSE).size(), 2u);
}

// The low and the high word of wParam both carry the new DPI, and lParam points to the rectangle
// to take.
TEST_F(VexaDialogTest, DpiChangedByDefaultTakesTheNewDpiAndTheSuggestedRectangle) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    RECT suggested{30, 40, 330, 190};
    vexaSendMessage(window, WM_DPICHANGED, MAKELONG(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(vexaGetDPI(window), 144);
    RECT rect;
    GetWindowRect(dialog.m_hWnd, &rect);
    EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}),
              (std::array<LONG, 4>{30, 40, 330, 190}));

    // Without a suggested rectangle only the DPI changes, and the window keeps the place and size
    // it had.
    vexaSendMessage(window, WM_DPICHANGED, MAKELONG(120, 120), 0);
    EXPECT_EQ(vexaGetDPI(window), 120);
    GetWindowRect(dialog.m_hWnd, &rect);
    EXPECT_EQ(rect.right, 330);
}

// The object is still attached while it handles WM_NCDESTROY, the last message, and its handles
// are cleared after that. Handles to the dialog and to its elements are then dead, and queries on
// them find nothing.
TEST_F(VexaDialogTest, AfterTheLastMessageTheDialogIsDetachedAndItsTreeForgotten) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    const HVEXAWND button = vexaGetDlgItem(window, 30010);
    // Saved because the object's own handle is null once the window is destroyed, while the checks
    // below still need the old value.
    const HWND native = dialog.m_hWnd;
    DestroyWindow(native);

    ASSERT_GE(dialog.seen.size(), 2u);
    EXPECT_EQ(dialog.seen[dialog.seen.size() - 2].message, WM_DESTROY);
    EXPECT_EQ(dialog.seen.back().message, WM_NCDESTROY);
    EXPECT_EQ(dialog.seen.back().attachedWindow, window);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_hVexaWnd, nullptr);
    EXPECT_EQ(vexaGetHWND(window), nullptr);
    EXPECT_EQ(vexaGetHWND(button), nullptr);
    EXPECT_EQ(OQ::sim::findDialog(kTestDialogTemplate), nullptr);
    EXPECT_EQ(OQ::sim::hostedWindow(native), nullptr);
    EXPECT_EQ(OQ::CVexaAppExt::GetDpiForWindow(native), OQ::sim::DefaultSystemDpi);
}

// The dialog object may go first. It must then have been taken off its window, or the next message
// would call into freed memory; the window goes on with default processing and can be destroyed as
// usual.
TEST_F(VexaDialogTest, ADialogObjectGoneBeforeItsWindowIsNoLongerCalled) {
    auto dialog = std::make_unique<TestDialog>();
    const HVEXAWND window = dialog->Create();
    const HWND native = dialog->m_hWnd;
    dialog.reset();

    EXPECT_EQ(SendMessageW(native, WM_USER, 0, 0), 0);
    EXPECT_TRUE(DestroyWindow(native));
    EXPECT_EQ(vexaGetHWND(window), nullptr);
}

// Creation must not return a handle to a window that its own init handler has destroyed. An owner
// that does not exist stops the creation earlier, before the first message. Neither attempt leaves
// a window or an attached object behind.
TEST_F(VexaDialogTest, ADialogDestroyedDuringInitDialogOrWithoutItsOwnerIsNotMade) {
    TestDialog destroyed;
    destroyed.handler = [&](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == kInitDialog) {
            DestroyWindow(destroyed.m_hWnd);
        }
        return FALSE;
    };
    EXPECT_EQ(destroyed.Create(), nullptr);
    EXPECT_EQ(destroyed.m_hVexaWnd, nullptr);

    TestDialog orphan;
    EXPECT_EQ(orphan.Create(kTestDialogTemplate, reinterpret_cast<HWND>(0x4444)), nullptr);
    EXPECT_TRUE(orphan.seen.empty());
    EXPECT_EQ(orphan.m_hVexaWnd, nullptr);
    EXPECT_EQ(OQ::sim::findDialog(kTestDialogTemplate), nullptr);
    EXPECT_TRUE(win32::sim::windows().empty());
}

// For an owned top-level window, GetParent gives the owner.
TEST_F(VexaDialogTest, AnOwnedDialogKeepsItsOwner) {
    TestDialog owner;
    owner.Create();
    TestDialog owned;
    owned.Create(kHiddenDialogTemplate, owner.m_hWnd);
    EXPECT_EQ(GetParent(owned.m_hWnd), owner.m_hWnd);
}

// The user's mouse on elements: the dialog sees the notice first; a push button acts on
// the release only while the notice stays unhandled.
class MouseNoticeTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        // Installed before the dialog is created, so no message can pass unhandled. It filters by
        // message, and the ones sent during creation go on to the default.
        m_dialog.handler = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
            if (message != WM_CONTROL_MOUSE_NOTIFY) {
                return FALSE;
            }
            // Copies the record as raw 32-bit words, so the tests check its layout in memory and
            // not merely the names of a struct's members.
            std::array<std::uint32_t, 5> fields{};
            std::memcpy(fields.data(), reinterpret_cast<const void*>(lParam), sizeof(fields));
            m_notices.push_back(fields);
            // A claim is made in both ways at once, through the BOOL that wParam points to and
            // through the return value.
            if (m_claim) {
                *reinterpret_cast<BOOL*>(wParam) = 1;
            }
            return m_claim ? TRUE : FALSE;
        };
        m_window = m_dialog.Create();
    }

    // Gives the wParam of the commands in the order they arrived, which holds the button's id in
    // its low word.
    std::vector<WPARAM> Commands() const {
        std::vector<WPARAM> commands;
        for (const TestDialog::Seen& entry : m_dialog.Of(WM_COMMAND)) {
            commands.push_back(entry.wParam);
        }
        return commands;
    }

    TestDialog m_dialog;
    HVEXAWND m_window = nullptr;
    // Whether the handler claims the notices; a test sets it before it clicks.
    bool m_claim = false;
    std::vector<std::array<std::uint32_t, 5>> m_notices;
};

// The words after the first are the mouse message, the keys, the point and the object id. The
// point is packed with y in the high word: -2 is 0xFFFE and 5 is 0x0005, giving 0xFFFE0005. The id
// is the element's number 30021, not its id attribute 30011.
TEST_F(MouseNoticeTest, TheNoticeRecordCarriesTheMouseMessageAndTheObjectId) {
    const HVEXAWND label = vexaGetDlgItem(m_window, 30021);
    ASSERT_TRUE(OQ::sim::mouse(label, 0x0203, POINT{5, -2}, 1));
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0][1], 0x0203u);
    EXPECT_EQ(m_notices[0][2], 1u);
    EXPECT_EQ(m_notices[0][3], 0xFFFE0005u);
    EXPECT_EQ(m_notices[0][4], 30021u);
}

// A click gives two notices, whether or not they are claimed and whatever the element is. Only an
// unclaimed one on a push button leads to a command, with the id attribute if there is one and
// else the element number.
TEST_F(MouseNoticeTest, APushButtonClickSendsItsIdUnlessTheDialogClaimsTheNotice) {
    struct Case {
        int lookup;
        bool claim;
        std::vector<WPARAM> commands;
    };
    const Case cases[] = {
        {30010, false, {30011}},  // the id attribute
        {30022, false, {30022}},  // the element number, for a button without an id attribute
        {30010, true, {}},
        {30021, false, {}},  // a static
    };
    for (const Case& c : cases) {
        // The cases share one dialog, so what it recorded for the case before, and during its
        // creation, is dropped first.
        m_dialog.seen.clear();
        m_notices.clear();
        m_claim = c.claim;
        const HVEXAWND element = vexaGetDlgItem(m_window, c.lookup);
        EXPECT_TRUE(OQ::sim::click(element)) << c.lookup;
        EXPECT_EQ(m_notices.size(), 2u) << c.lookup;
        EXPECT_EQ(Commands(), c.commands) << c.lookup << " " << c.claim;
    }
}

// The source in lParam is the library's handle of the button, not a native window, since an
// element has none of its own. The zero high word marks a click.
TEST_F(MouseNoticeTest, ACommandCarriesTheButtonAsItsSource) {
    const HVEXAWND button = vexaGetDlgItem(m_window, 30010);
    OQ::sim::click(button);
    const auto commands = m_dialog.Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(HIWORD(commands[0].wParam), 0);
}

// Unlike the style bit, touching depends on the ancestors: 30031 is visible in itself but cannot
// be clicked inside its hidden parent. The dialog is no target either, only its elements are.
// Hiding the native window puts even the visible button out of reach, and no attempt leaves a
// notice or command.
TEST_F(MouseNoticeTest, NothingHiddenOrOutsideADialogCanBeTouched) {
    const HVEXAWND inHiddenParent = vexaGetDlgItem(m_window, 30031);
    const HVEXAWND hidden = vexaGetDlgItem(m_window, 30012);
    const HVEXAWND targets[] = {inHiddenParent, hidden, m_window, nullptr};
    for (const HVEXAWND target : targets) {
        EXPECT_FALSE(OQ::sim::click(target));
    }
    ShowWindow(m_dialog.m_hWnd, SW_HIDE);
    EXPECT_FALSE(OQ::sim::click(vexaGetDlgItem(m_window, 30010)));
    EXPECT_TRUE(m_notices.empty());
    EXPECT_TRUE(m_dialog.Of(WM_COMMAND).empty());
}

// Enter and Escape pressed on the dialog, from the keyboard or on an element, are its OK
// and Cancel commands; other keys are not.
TEST_F(VexaDialogTest, EnterAndEscapeArriveAsTheOkAndCancelCommands) {
    TestDialog dialog;
    ASSERT_NE(dialog.Create(), nullptr);
    // Simulated keys go to the window with the focus, so without this the dialog would not see
    // them.
    SetFocus(dialog.m_hWnd);
    win32::sim::pressKey(0, VK_RETURN);
    win32::sim::pressKey(0, VK_ESCAPE);
    win32::sim::pressKey(0, 'A');
    // Pressed on an element, Escape still arrives at the dialog, as a second cancel command. The
    // letter before it adds nothing, so four keys give three commands.
    ASSERT_TRUE(OQ::sim::pressEscape(vexaGetDlgItem(dialog.m_hVexaWnd, 30010)));
    std::vector<WPARAM> commands;
    for (const TestDialog::Seen& seen : dialog.Of(WM_COMMAND)) {
        commands.push_back(seen.wParam);
    }
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDOK, IDCANCEL, IDCANCEL}));
}

// Ending a dialog only stores the result and hides the window; destroying it is left to the owner.
// Until it is ended it has no result at all, which keeps a running dialog apart from one that
// ended with 0. Once the window is destroyed, the object is detached and ending it again fails.
TEST_F(VexaDialogTest, AnEndedDialogIsHiddenWithItsResultUntilItsOwnerDestroysIt) {
    TestDialog dialog;
    const HVEXAWND window = dialog.Create();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(OQ::sim::dialogResult(window), std::nullopt);
    EXPECT_EQ(dialog.EndDialog(7), TRUE);
    EXPECT_EQ(OQ::sim::dialogResult(window), std::optional<INT_PTR>(7));
    EXPECT_FALSE(IsWindowVisible(dialog.m_hWnd));
    EXPECT_TRUE(IsWindow(dialog.m_hWnd));
    EXPECT_EQ(vexaEndDialog(vexaGetDlgItem(window, 30010), 1), FALSE) << "an element is no dialog";
    DestroyWindow(dialog.m_hWnd);
    EXPECT_EQ(dialog.EndDialog(1), FALSE);
}

}  // namespace
