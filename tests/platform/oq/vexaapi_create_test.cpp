// Windows made from layout objects inside other windows, and destroying them.

#include <gtest/gtest.h>

#include <vector>

#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr UINT kView = 30300;
constexpr UINT kViewButton = 30304;
// The button has two numbers: vexaGetDlgItem and the low word of WM_COMMAND use this control id,
// while vexaGetDlgCtrlObjectID gives kViewButton, the layout object.
constexpr UINT kViewButtonId = 30305;

class CreateByObjectIdTest : public OqDialogTest {
protected:
    void SetUp() override {
        // The base set-up loads the layout that the dialog is made from, so it has to run first.
        OqDialogTest::SetUp();
        m_dialogWindow = m_dialog.Create();
        ASSERT_NE(m_dialogWindow, nullptr);
        m_frame = vexaGetDlgItem(m_dialogWindow, 30020);  // at 100,0 in the dialog
        ASSERT_NE(m_frame, nullptr);
    }

    // Gives left, top, right and bottom in one vector, so that a test compares a whole rectangle
    // at once.
    static std::vector<float> Rect(HVEXAWND window) {
        VEXARECTF rect;
        EXPECT_TRUE(vexaGetWindowRect(window, &rect));
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    TestDialog m_dialog;
    HVEXAWND m_dialogWindow = nullptr;
    HVEXAWND m_frame = nullptr;
};

TEST_F(CreateByObjectIdTest, TheViewIsAttachedBeforeItsFirstMessageAndPlacedInsideItsParent) {
    TestView view;
    HVEXAWND window = nullptr;
    ASSERT_TRUE(vexaCreateByObjectID(&window, m_frame, 0, kView, view.GetFactory(), 0));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(view.m_hVexaWnd, window);
    ASSERT_FALSE(view.seen.empty());
    // The handle is attached before WM_CREATE arrives, so a map can use m_hVexaWnd from its very
    // first message.
    EXPECT_EQ(view.seen.front().message, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(view.seen.front().attached, window);
    EXPECT_EQ(vexaGetParent(window), m_frame);
    EXPECT_EQ(vexaGetDlgCtrlObjectID(window), kView);
    EXPECT_EQ(vexaGetHWND(window), vexaGetHWND(m_dialogWindow));
    // The frame is at 100,0; the template at 5,10 and its elements in its coordinates.
    EXPECT_EQ(Rect(window), (std::vector<float>{105, 10, 205, 110}));
    // Offsets add up through the tree: the frame's 100,0 and the template's 5,10 put the view at
    // 105,10, and the element 5,5 inside it lands at 110,15.
    EXPECT_EQ(Rect(vexaGetDlgItem(window, 30301)), (std::vector<float>{110, 15, 190, 30}));
    // A look-up from the dialog also finds elements inside the view made into it.
    EXPECT_EQ(vexaGetDlgItem(m_dialogWindow, 30301), vexaGetDlgItem(window, 30301));
}

TEST_F(CreateByObjectIdTest, TheViewsMessagesReachItsMapBeforeTheLibrary) {
    TestView view;
    const HVEXAWND window = view.Create(m_frame, kView);
    // The result is set to 42 for every message, but only WM_USER is reported as handled;
    // WM_SETTEXT is seen by the map and still goes on to the library, which sets the text.
    view.handler = [](UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = 42;
        return message == WM_USER ? TRUE : FALSE;
    };
    EXPECT_EQ(vexaSendMessage(window, WM_USER, 0, 0), 42);
    const std::wstring text = L"Seen";
    vexaSendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_EQ(vexaGetWindowText(window), L"Seen");
    EXPECT_EQ(view.Of(WM_SETTEXT).size(), 1U);
}

TEST_F(CreateByObjectIdTest, ControlsTellTheViewNotTheDialog) {
    TestView view;
    const HVEXAWND window = view.Create(m_frame, kView);
    const HVEXAWND button = vexaGetDlgItem(window, kViewButtonId);
    // Drops what the dialog recorded while it was made, so that the counts below come from the
    // click alone.
    m_dialog.seen.clear();
    ASSERT_TRUE(OQ::sim::click(button));
    const auto commands = view.Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(commands[0].wParam, MAKELONG(kViewButtonId, BN_CLICKED));
    // lParam carries the button's library handle, not a native HWND.
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(button));
    EXPECT_TRUE(m_dialog.Of(WM_COMMAND).empty());
    // The mouse notice still goes to the dialog, which can take the click away.
    EXPECT_EQ(m_dialog.Of(WM_CONTROL_MOUSE_NOTIFY).size(), 2U);
    EXPECT_EQ(vexaGetDlgCtrlObjectID(button), kViewButton);
}

TEST_F(CreateByObjectIdTest, AControlGivenAnotherIdIsFoundAndReportsByIt) {
    TestView view;
    const HVEXAWND window = view.Create(m_frame, kView);
    const HVEXAWND button = vexaGetDlgItem(window, kViewButtonId);
    ASSERT_TRUE(vexaSetDlgCtrlID(button, 20556));
    EXPECT_EQ(vexaGetDlgItem(window, 20556), button);
    // The new id replaces the one from the layout, which finds nothing from here on.
    EXPECT_EQ(vexaGetDlgItem(window, kViewButtonId), nullptr);
    EXPECT_EQ(vexaGetDlgCtrlID(button), 20556U);
    ASSERT_TRUE(OQ::sim::click(button));
    ASSERT_EQ(view.Of(WM_COMMAND).size(), 1U);
    EXPECT_EQ(view.Of(WM_COMMAND)[0].wParam, MAKELONG(20556, BN_CLICKED));
    // Id 0 takes the given id away, and the control then answers with its object id 30304, not
    // with the 30305 it had from the layout.
    ASSERT_TRUE(vexaSetDlgCtrlID(button, 0));
    EXPECT_EQ(vexaGetDlgCtrlID(button), kViewButton);
    EXPECT_FALSE(vexaSetDlgCtrlID(nullptr, 1));
}

TEST_F(CreateByObjectIdTest, NothingIsMadeWithoutParentObjectOrWhenCreationIsRefused) {
    TestView refusing;
    // Handling WM_CREATE with the result -1 refuses the creation.
    refusing.handler = [](UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = -1;
        return message == WM_CREATE ? TRUE : FALSE;
    };
    TestView plain;
    const struct {
        const char* name;
        HVEXAWND parent;
        UINT object;
        TestView* view;
    } cases[] = {
        {"no parent", nullptr, kView, &plain},
        {"unknown parent", reinterpret_cast<HVEXAWND>(0x7FFFFFF), kView, &plain},
        {"unknown object", m_frame, 39999, &plain},
        {"refused", m_frame, kView, &refusing},
    };
    // Counted before the loop, so that an element left behind by a failed creation would show as a
    // difference.
    const std::size_t before = OQ::sim::elements(m_dialogWindow).size();
    for (const auto& c : cases) {
        // Starts as a non-null value, so finding nullptr afterwards proves that a failed call
        // clears the out parameter.
        auto out = reinterpret_cast<HVEXAWND>(1);
        EXPECT_FALSE(vexaCreateByObjectID(&out, c.parent, 0, c.object, c.view->GetFactory(), 0)) << c.name;
        EXPECT_EQ(out, nullptr) << c.name;
        EXPECT_EQ(c.view->m_hVexaWnd, nullptr) << c.name;
    }
    EXPECT_EQ(OQ::sim::elements(m_dialogWindow).size(), before);
    // The refused window existed long enough to get WM_CREATE, so its view is also told once that
    // it goes.
    EXPECT_EQ(refusing.Of(WM_DESTROY).size(), 1U);
}

TEST_F(CreateByObjectIdTest, AnElementOfATemplateCanBeMadeToo) {
    HVEXAWND window = nullptr;
    // 30306 is an element within a template, not a template itself. It is made without a factory,
    // so no message map is attached, and it brings its own children, 30307 first.
    ASSERT_TRUE(vexaCreateByObjectID(&window, m_frame, 0, 30306, nullptr, 0));
    EXPECT_EQ(vexaGetDlgCtrlObjectID(vexaGetWindow(window, VEXAGW_CHILD)), 30307U);
    EXPECT_EQ(Rect(window), (std::vector<float>{110, 70, 190, 100}));
}

TEST_F(CreateByObjectIdTest, AParentOfNoModuleTakesTheObjectFromTheLoadedLayouts) {
    // This parent is made directly on the native window, not from a layout, so it has no module to
    // look the object up in. The view then stands at the template's own 5,10, with no frame offset
    // added.
    const HVEXAWND lone = OQ::sim::createWindow(vexaGetHWND(m_dialogWindow));
    TestView view;
    const HVEXAWND window = view.Create(lone, kView);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Rect(window), (std::vector<float>{5, 10, 105, 110}));
}

TEST_F(CreateByObjectIdTest, DestroyingTheViewTellsItAndTakesItsTreeAway) {
    TestView view;
    const HVEXAWND window = view.Create(m_frame, kView);
    const HVEXAWND edit = vexaGetDlgItem(window, 30301);
    // The focus is put inside the view so that destroying the view has to clear it; the focus is
    // null afterwards, not moved to another element.
    ASSERT_TRUE(OQ::CVexaApp::GetCurrentSession()->SetFocus(edit));
    ASSERT_TRUE(vexaDestroyWindow(window));
    ASSERT_EQ(view.Of(WM_DESTROY).size(), 1U);
    // The handle is still attached while WM_DESTROY is handled and is cleared only after that.
    EXPECT_EQ(view.Of(WM_DESTROY)[0].attached, window);
    EXPECT_EQ(view.m_hVexaWnd, nullptr);
    EXPECT_EQ(vexaGetDlgItem(m_dialogWindow, 30301), nullptr);
    // The frame's list of children is whole again: 30021 is its first child and nothing follows
    // 30022.
    EXPECT_EQ(vexaGetWindow(m_frame, VEXAGW_CHILD), vexaGetDlgItem(m_dialogWindow, 30021));
    EXPECT_EQ(vexaGetWindow(vexaGetDlgItem(m_dialogWindow, 30022), VEXAGW_HWNDNEXT), nullptr);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), nullptr);
    // The old handle no longer names a window, so destroying it a second time fails.
    EXPECT_FALSE(vexaDestroyWindow(window));
}

TEST_F(CreateByObjectIdTest, TheDialogGoingTellsTheViewsInsideIt) {
    TestView view;
    view.Create(m_frame, kView);
    // The native window is destroyed here, not the library window, and the view deeper in the tree
    // still gets its single WM_DESTROY and loses its handle.
    DestroyWindow(vexaGetHWND(m_dialogWindow));
    EXPECT_EQ(view.Of(WM_DESTROY).size(), 1U);
    EXPECT_EQ(view.m_hVexaWnd, nullptr);
}

// The other direction: destroying the topmost library window takes the native window with it and
// detaches the dialog object.
TEST_F(CreateByObjectIdTest, DestroyingTheTopDestroysItsNativeWindow) {
    const HWND native = vexaGetHWND(m_dialogWindow);
    ASSERT_TRUE(vexaDestroyWindow(m_dialogWindow));
    EXPECT_FALSE(IsWindow(native));
    EXPECT_EQ(m_dialog.m_hVexaWnd, nullptr);
}

// The table finds windows through an index kept beside it: a reset leaves no handle of
// the old desktop found, and windows made afterwards are found with their relations.
TEST_F(CreateByObjectIdTest, AfterAResetTheOldWindowsAreGoneAndNewOnesAreFound) {
    // Taken before the reset, so that handles from three levels of the old tree are tried
    // afterwards: the dialog, the frame and the frame's first child.
    const HVEXAWND child = vexaGetWindow(m_frame, VEXAGW_CHILD);
    ASSERT_NE(child, nullptr);
    OQ::sim::reset();
    for (const HVEXAWND gone : {m_dialogWindow, m_frame, child}) {
        // Queries on a handle that is gone answer null or zero, and a message sent to it gives 0.
        EXPECT_EQ(vexaGetParent(gone), nullptr);
        EXPECT_EQ(vexaGetDlgCtrlID(gone), 0U);
        EXPECT_EQ(vexaGetWindow(gone, VEXAGW_CHILD), nullptr);
        EXPECT_EQ(vexaSendMessage(gone, BM_GETCHECK, 0, 0), 0);
    }
    // The layout is loaded again after the reset, before the second dialog is made from it.
    ASSERT_TRUE(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"LAYOUT_TEST.XML", 0));
    TestDialog again;
    const HVEXAWND dialog = again.Create();
    ASSERT_NE(dialog, nullptr);
    const HVEXAWND frame = vexaGetDlgItem(dialog, 30020);
    ASSERT_NE(frame, nullptr);
    // The new frame has another handle than the old one, so an old handle kept by a caller does
    // not come to mean the new frame.
    EXPECT_NE(frame, m_frame);
    EXPECT_EQ(vexaGetParent(frame), dialog);
    EXPECT_EQ(vexaGetParent(vexaGetWindow(frame, VEXAGW_CHILD)), frame);
}

}  // namespace
