// The library's own layout resource (resources/layout/vexares.xml), built into this
// test executable as into the library: the hub window's template 20001.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oq/vexabuttont.h"
#include "support/recordingwindowclass.h"
#include "testdialog.h"
#include "win32/window.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;

// Loads the library's layout and creates the hub dialog from it for each test.
class VexaResTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The layout has to be loaded before the dialog is created, since the template comes from
        // it.
        ASSERT_TRUE(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"VEXARES.XML", 0));
        m_window = m_dialog.Create(kHubWindowTemplate);
        ASSERT_NE(m_window, nullptr);
    }

    // Finds the element by its number or its id. A lookup that finds nothing gives a default
    // snapshot, so a missing element shows up as failed comparisons and not as an access to an
    // empty list.
    OQ::sim::ElementSnapshot Element(int id) const {
        const auto found = OQ::sim::elements(vexaGetDlgItem(m_window, id));
        return found.empty() ? OQ::sim::ElementSnapshot{} : found.front();
    }

    TestDialog m_dialog;
    HVEXAWND m_window = nullptr;
};

// Hidden until its code shows it.
TEST_F(VexaResTest, TheHubWindowIsAHiddenSignInSizedDialog) {
    RECT rect;
    GetWindowRect(m_dialog.m_hWnd, &rect);
    // The rectangle is in screen coordinates, so the size is taken from differences and does not
    // depend on where the dialog stands.
    EXPECT_EQ(rect.right - rect.left, 380);
    EXPECT_EQ(rect.bottom - rect.top, 635);
    EXPECT_FALSE(IsWindowVisible(m_dialog.m_hWnd));
}

TEST_F(VexaResTest, TheHubWindowHasTheElementsItsCodeUses) {
    // The value looked up is kept apart from the number and id expected, because an element with
    // both can be found by either: 22322 and 22331 lead to the same button, with number 22322 and
    // id 22331.
    struct Case {
        int lookup;
        UINT number;
        UINT id;
        std::wstring className;
        int parentLookup;  // 0: the dialog
        bool visible;
        std::wstring accText;
    };
    const Case cases[] = {
        {20103, 20103, 0, L"window", 0, true, L""},
        {20104, 20104, 0, L"window", 20103, true, L""},
        {22321, 22321, 0, L"window", 20103, true, L""},
        {22326, 22326, 0, L"static", 22321, true, L""},
        {22327, 22327, 0, L"static", 22321, true, L""},
        {22322, 22322, 22331, L"pushbutton", 22321, true, L""},
        {22331, 22322, 22331, L"pushbutton", 22321, true, L""},
        {22330, 22323, 22330, L"pushbutton", 22321, true, L""},
        {22324, 22324, 22329, L"pushbutton", 22321, true, L""},
        {22329, 22324, 22329, L"pushbutton", 22321, true, L""},
        {22328, 22325, 22328, L"pushbutton", 22321, true, L""},
        {22351, 22351, 0, L"static", 22322, false, L"Expanded"},
        {22357, 22357, 0, L"static", 22322, false, L"Collapsed"},
    };
    for (const Case& c : cases) {
        const OQ::sim::ElementSnapshot element = Element(c.lookup);
        EXPECT_EQ(element.number, c.number) << c.lookup;
        EXPECT_EQ(element.id, c.id) << c.lookup;
        EXPECT_EQ(element.className, c.className) << c.lookup;
        // Parents are compared as handles, so the expected one is looked up in the same dialog; 0
        // stands for the dialog's own window.
        EXPECT_EQ(element.parent, c.parentLookup == 0 ? m_window : vexaGetDlgItem(m_window, c.parentLookup))
            << c.lookup;
        EXPECT_EQ(element.visible, c.visible) << c.lookup;
        EXPECT_EQ(element.accText, c.accText) << c.lookup;
        // Each element, even a hidden one, has to lie within the 380 by 635 of the dialog and must
        // not be empty in either direction.
        EXPECT_GE(element.rect.left, 0) << c.lookup;
        EXPECT_GE(element.rect.top, 0) << c.lookup;
        EXPECT_LE(element.rect.right, 380) << c.lookup;
        EXPECT_LE(element.rect.bottom, 635) << c.lookup;
        EXPECT_LT(element.rect.left, element.rect.right) << c.lookup;
        EXPECT_LT(element.rect.top, element.rect.bottom) << c.lookup;
    }
    EXPECT_EQ(vexaGetDlgItem(m_window, 22349), nullptr);
}

TEST_F(VexaResTest, EachCaptionButtonSendsItsCommand) {
    // The template starts hidden, so the dialog is shown before its buttons are clicked.
    ShowWindow(m_dialog.m_hWnd, SW_SHOW);
    for (const int id : {22328, 22329, 22330, 22331}) {
        // Cleared for each button, so that the count of one below belongs to this click alone.
        m_dialog.seen.clear();
        ASSERT_TRUE(OQ::sim::click(vexaGetDlgItem(m_window, id))) << id;
        const auto commands = m_dialog.Of(WM_COMMAND);
        ASSERT_EQ(commands.size(), 1u) << id;
        // BN_CLICKED is 0, so the whole wParam equals the id. These are the buttons' ids and not
        // their numbers: 22328 is the button numbered 22325.
        EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(id));
    }
}

TEST_F(VexaResTest, TheCaptionsMaximiseButtonHasACheckState) {
    const OQ::CVexaButtonT maximise(vexaGetDlgItem(m_window, 22324));
    maximise.SetCheck(1);
    // Set through the number 22324 and read through the id 22329, which shows that the state
    // belongs to the element and not to the wrapper object.
    EXPECT_EQ(OQ::CVexaButtonT(vexaGetDlgItem(m_window, 22329)).GetCheck(), 1);
}

}  // namespace

namespace {

// The single-sign-on browser's view: hidden and disabled, with its hidden "dummy" host
// 20403 below the 45 kept clear at the top; the host shows the native window it is
// given over itself and hides the one it lets go.
TEST_F(VexaResTest, TheBrowsersViewHostsANativeWindowInItsDummyElement) {
    HVEXAWND view = nullptr;
    // The view is created inside element 20104, so the lookups from the dialog's window find it
    // and its host too.
    ASSERT_TRUE(vexaCreateByObjectID(&view, vexaGetDlgItem(m_window, 20104), 0, 20401, nullptr, 0));
    const HVEXAWND host = vexaGetDlgItem(view, 20403);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(Element(20401).className, L"window");
    EXPECT_FALSE(Element(20401).visible);
    EXPECT_FALSE(Element(20401).enabled);
    const OQ::sim::ElementSnapshot dummy = Element(20403);
    EXPECT_EQ(dummy.className, L"dummy");
    EXPECT_FALSE(dummy.visible);
    EXPECT_EQ(dummy.rect.bottom - dummy.rect.top, 455);
    ::ShowWindow(m_dialog.m_hWnd, SW_SHOW);
    RecordingWindowClass windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    // Both windows start at 10 by 10, so a height of 455 later can only come from the host.
    const HWND other = windows.Create(0, 0, 10, 10);
    const HWND browser = windows.Create(0, 0, 10, 10);
    // The message takes the native window in its wParam; the host makes it a child of the dialog,
    // shows it and fits it to its own area.
    EXPECT_EQ(vexaSendMessage(host, 0x464, reinterpret_cast<WPARAM>(browser), 0), TRUE);
    EXPECT_EQ(GetParent(browser), m_dialog.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(browser));
    RECT placed;
    GetWindowRect(browser, &placed);
    EXPECT_EQ(placed.bottom - placed.top, 455);
    EXPECT_EQ(Element(20403).hosted, browser);
    // Handing over a second window replaces the first, with no need to release that one
    // beforehand.
    vexaSendMessage(host, 0x464, reinterpret_cast<WPARAM>(other), 0);
    EXPECT_FALSE(IsWindowVisible(browser)) << "the window let go is hidden";
    // A wParam of 0 lets the current window go without a successor, so the host ends up with none
    // and the last window is hidden too.
    vexaSendMessage(host, 0x464, 0, 0);
    EXPECT_EQ(Element(20403).hosted, nullptr);
    EXPECT_FALSE(IsWindowVisible(other));
}

}  // namespace
