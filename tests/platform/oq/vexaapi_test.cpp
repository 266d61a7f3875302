/*
 * Exercises the library's flat window functions against its simulation, first on a library window
 * put over a plain native one and then on the elements of a dialog made from the test layout.
 * Calls go in through an opaque handle; the results are read back from the return value, from the
 * simulation's snapshot of the element, or from the messages that a native procedure or the test
 * dialog recorded. The simulation's state outlives a single test, so the plain-window fixture
 * resets it before its window exists and again at the end. Handles taken before a reset are dead
 * after it, which one test relies on.
 */
#include "oq/vexaapi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "oq/vexawindowbaset.h"
#include "support/simdesktoptest.h"
#include "testdialog.h"
#include "win32/window.h"

namespace {

// Points at the running fixture's message list. The window procedure is a free function and cannot
// reach the fixture in another way; null means that nothing is recorded.
std::vector<UINT>* g_messages = nullptr;

// Stands for the host's own procedure. It keeps only the wParam of WM_USER and answers 42, a
// result the default procedure would not give, so a test can tell that the message really came
// here. With no list set, WM_USER goes to the default procedure too.
LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER && g_messages != nullptr) {
        g_messages->push_back(static_cast<UINT>(wParam));
        return 42;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Gives each test a native window whose procedure records messages, but no library window: the
// tests make that themselves with the DPI they need.
class VexaWindowTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        OQ::sim::reset();
        // Set before the window is created, so the procedure has its list from the first message
        // on.
        g_messages = &m_messages;
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = RecordingProcedure;
        windowClass.lpszClassName = L"VexaHostWindow";
        RegisterClassExW(&windowClass);
        m_native =
            CreateWindowExW(0, L"VexaHostWindow", L"", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // The list is a member of the fixture and dies with it, while the procedure stays
        // registered; clearing the pointer keeps a later message from writing to a dead vector.
        g_messages = nullptr;
        OQ::sim::reset();
        SimDesktopTest::TearDown();
    }

    HWND m_native = nullptr;
    std::vector<UINT> m_messages;
};

// A message sent to the library window must reach the host's procedure and bring its result back:
// 7 goes in as wParam and ends in the list, and 42 returns. A DPI of 0 is accepted and reported as
// 0, not replaced by a default.
TEST_F(VexaWindowTest, AWindowReportsItsHostAndDpiAndPassesMessagesToTheHost) {
    const HVEXAWND window = OQ::sim::createWindow(m_native, 120);
    EXPECT_EQ(vexaGetHWND(window), m_native);
    EXPECT_EQ(vexaGetDPI(window), 120);
    EXPECT_EQ(vexaSendMessage(window, WM_USER, 7, 0), 42);
    EXPECT_EQ(m_messages, (std::vector<UINT>{7}));
    EXPECT_TRUE(OQ::sim::setDpi(window, 0));
    EXPECT_EQ(vexaGetDPI(window), 0);
}

TEST_F(VexaWindowTest, NullAndForgottenHandlesAnswerNothing) {
    const HVEXAWND forgotten = OQ::sim::createWindow(m_native, 144);
    // Only the library's side is forgotten here. The native window still exists, so the handle
    // fails because the library no longer knows it and not because its host is gone.
    OQ::sim::reset();
    const HVEXAWND handles[] = {nullptr, forgotten};
    for (const HVEXAWND handle : handles) {
        EXPECT_EQ(vexaGetDPI(handle), 0);
        EXPECT_EQ(vexaGetHWND(handle), nullptr);
        EXPECT_EQ(vexaSendMessage(handle, WM_USER, 1, 0), 0);
        EXPECT_FALSE(OQ::sim::setDpi(handle, 96));
    }
    EXPECT_TRUE(m_messages.empty());
    // A new window over the same host must not get the old handle again, or code that still held
    // the stale one would silently act on the new window.
    EXPECT_NE(OQ::sim::createWindow(m_native), forgotten);
}

}  // namespace

namespace {

// Elements of the test layout's dialog (template 30001 at 10,20, 200 by 100).
class VexaElementTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_window = m_dialog.Create();
    }

    // Takes the query as a function pointer, so that window and client rectangles are read and
    // compared by the same code. A query that fails is reported but does not stop the test.
    std::vector<float> Rect(HVEXAWND window, BOOL (*get)(HVEXAWND, VEXARECTF*)) const {
        VEXARECTF rect;
        EXPECT_TRUE(get(window, &rect));
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    TestDialog m_dialog;
    HVEXAWND m_window = nullptr;
};

// A look-up searches below the starting window, never the window itself, and matches an element by
// its id attribute or by its element number. Where several match, layout order decides.
TEST_F(VexaElementTest, ALookUpFindsTheFirstDescendantByIdAttributeOrElementNumber) {
    const HVEXAWND panel = vexaGetDlgItem(m_window, 30020);
    struct Case {
        HVEXAWND from;
        int id;
        UINT number;  // of the element found, 0 for none
    };
    // The starting point changes the answer: 30011 from the dialog gives element 30010, but from
    // the panel gives 30021, the first match below it. The panel is not found from itself, nor the
    // dialog by its template number. Id 0, a negative id and a null start find nothing.
    const Case cases[] = {
        {m_window, 30011, 30010},  // two elements have id 30011: the first in layout order
        {m_window, 30021, 30021}, {m_window, 30012, 30012}, {panel, 30011, 30021},
        {panel, 30010, 0},        {panel, 30020, 0},        {m_window, kTestDialogTemplate, 0},
        {m_window, 0, 0},         {m_window, -30011, 0},    {nullptr, 30010, 0},
    };
    for (const Case& c : cases) {
        const HVEXAWND found = vexaGetDlgItem(c.from, c.id);
        const auto snapshot = OQ::sim::elements(found);
        // The snapshot of a null handle is empty, so a failed look-up counts as number 0 and needs
        // no separate case.
        EXPECT_EQ(snapshot.empty() ? 0u : snapshot.front().number, c.number) << c.id;
    }
}

TEST_F(VexaElementTest, AnElementIsHostedByItsDialogsNativeWindow) {
    EXPECT_EQ(vexaGetHWND(vexaGetDlgItem(m_window, 30021)), m_dialog.m_hWnd);
}

TEST_F(VexaElementTest, RectanglesAreInTheNativeWindowsClientCoordinatesAt96Dpi) {
    EXPECT_EQ(Rect(vexaGetDlgItem(m_window, 30010), vexaGetWindowRect), (std::vector<float>{10, 10, 50, 30}));
    EXPECT_EQ(Rect(vexaGetDlgItem(m_window, 30021), vexaGetWindowRect),
              (std::vector<float>{110.5f, 20, 140.25f, 40}));
    EXPECT_EQ(Rect(vexaGetDlgItem(m_window, 30021), vexaGetClientRect),
              (std::vector<float>{0, 0, 29.75f, 20}));
    EXPECT_EQ(Rect(m_window, vexaGetWindowRect), (std::vector<float>{0, 0, 200, 100}));

    // At 144 DPI a unit is 1.5 pixels, so the 450 by 300 native window reads as 300 by 200. The
    // button's rectangle stays as it was, since units do not depend on the DPI.
    OQ::sim::setDpi(m_window, 144);
    SetWindowPos(m_dialog.m_hWnd, nullptr, 0, 0, 450, 300, SWP_NOMOVE);
    EXPECT_EQ(Rect(m_window, vexaGetClientRect), (std::vector<float>{0, 0, 300, 200}));
    EXPECT_EQ(Rect(vexaGetDlgItem(m_window, 30010), vexaGetWindowRect), (std::vector<float>{10, 10, 50, 30}));
    VEXARECTF rect;
    EXPECT_FALSE(vexaGetWindowRect(nullptr, &rect));
    EXPECT_FALSE(vexaGetClientRect(m_window, nullptr));
}

// An element's corner is scaled by DPI/96, rounded to whole pixels and added to the native
// window's position. For 30021 at 120 DPI, 110.5 * 1.25 = 138.125 gives 138 and so x = 238; 20 *
// 1.25 = 25 gives y = 225. A DPI of 0 counts as 96: 100 + 10 - 5 = 105.
TEST_F(VexaElementTest, ClientPointsBecomeScreenPixelsAtTheDialogsDpi) {
    struct Case {
        int dpi;
        int element;  // 0: the dialog itself
        POINT point;
        POINT screen;
    };
    // The native window is at 100,200.
    const Case cases[] = {
        {96, 0, {0, 0}, {100, 200}},      {96, 30010, {0, 0}, {110, 210}},  {96, 30010, {40, 20}, {150, 230}},
        {144, 30010, {0, 0}, {115, 215}}, {144, 30021, {1, 0}, {267, 230}}, {120, 30021, {0, 0}, {238, 225}},
        {0, 30010, {-5, 0}, {105, 210}},
    };
    SetWindowPos(m_dialog.m_hWnd, nullptr, 100, 200, 0, 0, SWP_NOSIZE);
    for (const Case& c : cases) {
        OQ::sim::setDpi(m_window, c.dpi);
        const HVEXAWND window = c.element == 0 ? m_window : vexaGetDlgItem(m_window, c.element);
        // The conversion writes its result into the point it is given, so it works on a copy and
        // the table stays constant.
        POINT point = c.point;
        ASSERT_TRUE(vexaClientToScreenI(window, &point)) << c.dpi << " " << c.element;
        EXPECT_EQ((std::array{point.x, point.y}), (std::array{c.screen.x, c.screen.y}))
            << c.dpi << " " << c.element;
    }
    POINT point;
    EXPECT_FALSE(vexaClientToScreenI(nullptr, &point));
    EXPECT_FALSE(vexaClientToScreenI(m_window, nullptr));
}

// The visible bit is the window's own state and says nothing about its ancestors: 30031 has it
// although its parent 30030 is hidden. For the dialog the bit follows the native window, so
// ShowWindow alone changes it.
TEST_F(VexaElementTest, TheStyleShowsWhetherTheWindowItselfIsVisible) {
    EXPECT_EQ(vexaGetStyle(vexaGetDlgItem(m_window, 30010)) & WS_VISIBLE, WS_VISIBLE);
    EXPECT_EQ(vexaGetStyle(vexaGetDlgItem(m_window, 30012)) & WS_VISIBLE, 0u);
    EXPECT_EQ(vexaGetStyle(vexaGetDlgItem(m_window, 30030)) & WS_VISIBLE, 0u);
    EXPECT_EQ(vexaGetStyle(vexaGetDlgItem(m_window, 30031)) & WS_VISIBLE, WS_VISIBLE);
    EXPECT_EQ(vexaGetStyle(m_window) & WS_VISIBLE, WS_VISIBLE);
    ShowWindow(m_dialog.m_hWnd, SW_HIDE);
    EXPECT_EQ(vexaGetStyle(m_window) & WS_VISIBLE, 0u);
    EXPECT_EQ(vexaGetStyle(nullptr), 0u);
}

// One button takes the cases in turn, and a member pointer names the snapshot field that a message
// should change. The null cases follow cases that set the same field, so the empty result shows a
// text being removed and not one that was never there.
TEST_F(VexaElementTest, TextsAreSetThroughMessagesAndANullTextEmptiesThem) {
    const HVEXAWND button = vexaGetDlgItem(m_window, 30010);
    struct Case {
        UINT message;
        const wchar_t* text;
        std::wstring OQ::sim::ElementSnapshot::*field;
        std::wstring expected;
    };
    const Case cases[] = {
        {WM_SETTEXT, L"Go", &OQ::sim::ElementSnapshot::text, L"Go"},
        {VEXAM_SETHINT, L"Settings and more", &OQ::sim::ElementSnapshot::hint, L"Settings and more"},
        {VEXAM_SETHINT, nullptr, &OQ::sim::ElementSnapshot::hint, L""},
        {VEXAM_SETACCTEXT, L"Go button", &OQ::sim::ElementSnapshot::accText, L"Go button"},
        {VEXAM_SETACCTEXT, nullptr, &OQ::sim::ElementSnapshot::accText, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vexaSendMessage(button, c.message, 0, reinterpret_cast<LPARAM>(c.text)), TRUE);
        EXPECT_EQ(OQ::sim::elements(button).front().*c.field, c.expected) << c.message;
    }
    // The hint and accessibility messages sent since then must not have touched the button's text.
    EXPECT_EQ(OQ::sim::elements(button).front().text, L"Go");
    // Messages sent to an element are handled there and do not pass through the dialog's message
    // map.
    EXPECT_TRUE(m_dialog.Of(VEXAM_SETHINT).empty());
}

// A picture is kept by number and module until another replaces it; 0 and null clear it.
TEST_F(VexaElementTest, APictureIsSetByNumberAndModule) {
    const HVEXAWND badge = vexaGetDlgItem(m_window, 30012);
    // No module is loaded at this value; the test only checks that the same handle comes back.
    const auto module = reinterpret_cast<HINSTANCE>(0x7000);
    EXPECT_EQ(OQ::sim::elements(badge).front().picture, 0u);
    EXPECT_EQ(vexaSendMessage(badge, VEXAM_SETPICTURE, 22259, reinterpret_cast<LPARAM>(module)), TRUE);
    EXPECT_EQ(OQ::sim::elements(badge).front().picture, 22259u);
    EXPECT_EQ(OQ::sim::elements(badge).front().pictureModule, module);
    vexaSendMessage(badge, VEXAM_SETPICTURE, 0, 0);
    EXPECT_EQ(OQ::sim::elements(badge).front().picture, 0u);
    EXPECT_EQ(OQ::sim::elements(badge).front().pictureModule, nullptr);
    EXPECT_EQ(vexaSendMessage(nullptr, VEXAM_SETPICTURE, 22259, 0), 0);
}

// The order is depth first: a parent comes before its children, and these before the parent's next
// sibling. The dialog itself is entry 0. The indexes used below depend on this, so an element
// added to the layout shifts them.
TEST_F(VexaElementTest, TheListingShowsTheTreeInLayoutOrder) {
    const auto elements = OQ::sim::elements(m_window);
    std::vector<UINT> numbers;
    for (const auto& element : elements) {
        numbers.push_back(element.number);
    }
    EXPECT_EQ(numbers, (std::vector<UINT>{30001, 30010, 30012, 30020, 30021, 30022, 30030, 30031}));
    EXPECT_EQ(elements[1].parent, m_window);
    EXPECT_EQ(elements[1].id, 30011u);
    EXPECT_EQ(elements[1].className, L"pushbutton");
    EXPECT_EQ(elements[1].hint, L"Press");
    EXPECT_EQ(elements[2].accText, L"Inner");
    EXPECT_FALSE(elements[2].visible);
    EXPECT_EQ(elements[4].text, L"Label");
    EXPECT_EQ(elements[3].className, L"window");
    EXPECT_TRUE(OQ::sim::elements(nullptr).empty());
}

// A message map that subclasses an element and handles what it is told to.
class ElementMap : public OQ::CVexaWindowBaseT<ATL::CWindow> {
public:
    explicit ElementMap(UINT handles, std::vector<int>* calls, int name)
        : m_handles(handles), m_calls(calls), m_name(name) {}

    // Notes the call before deciding, so the list shows also the maps that saw a message and let
    // it pass. The map's name doubles as its result and tells the sender which map answered.
    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result, DWORD) override {
        m_calls->push_back(m_name);
        if (message != m_handles) {
            return FALSE;
        }
        result = m_name;
        return TRUE;
    }

private:
    UINT m_handles;
    // Owned by the test, and must outlive the map.
    std::vector<int>* m_calls;
    int m_name;
};

// Maps form a chain on the element with the newest in front. WM_USER goes to map 2, which declines
// it, then to map 1, which answers 1, hence the calls 2, 1.
TEST_F(VexaElementTest, SubclassingMapsSeeAnElementsMessagesMostRecentFirst) {
    const HVEXAWND label = vexaGetDlgItem(m_window, 30021);
    std::vector<int> calls;
    ElementMap first(WM_USER, &calls, 1);
    ElementMap second(WM_USER + 1, &calls, 2);
    EXPECT_TRUE(vexaSubclassWindow(label, &first));
    EXPECT_TRUE(vexaSubclassWindow(label, &second));
    // A map can be on an element only once, and a null window takes none.
    EXPECT_FALSE(vexaSubclassWindow(label, &first));
    EXPECT_FALSE(vexaSubclassWindow(nullptr, &first));

    EXPECT_EQ(vexaSendMessage(label, WM_USER, 0, 0), 1);
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
    // Neither map handles WM_SETTEXT, so it falls through the chain to the library's own
    // processing, which still sets the text.
    EXPECT_EQ(vexaSendMessage(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Still the library's")), TRUE);
    EXPECT_EQ(OQ::sim::elements(label).front().text, L"Still the library's");

    calls.clear();
    // Taking out the front map leaves the one behind it in place. WM_USER + 1 now finds only map
    // 1, which declines it, and the default result is 0.
    EXPECT_TRUE(vexaUnsubclassWindow(label, &second));
    EXPECT_FALSE(vexaUnsubclassWindow(label, &second));
    EXPECT_EQ(vexaSendMessage(label, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_TRUE(m_dialog.Of(WM_USER).empty());
}

}  // namespace

namespace {

// Only a frame change on a real window is recorded; the call with null fails and leaves no entry,
// so the list holds a single one. A reset empties it.
TEST_F(VexaWindowTest, AFrameLaidOutAgainIsRecorded) {
    const HVEXAWND window = OQ::sim::createWindow(m_native, 96);
    EXPECT_EQ(vexaChangeFrame(window, 0), TRUE);
    EXPECT_EQ(vexaChangeFrame(nullptr, 0), FALSE);
    EXPECT_EQ(OQ::sim::frameChanges(), (std::vector<OQ::sim::FrameChange>{{window, 0}}));
    EXPECT_EQ(vexaGetApp20190619(window), OQ::CVexaApp::GetCurrentSession());
    EXPECT_EQ(vexaGetApp20190619(nullptr), nullptr);
    OQ::sim::reset();
    EXPECT_TRUE(OQ::sim::frameChanges().empty());
}

}  // namespace
