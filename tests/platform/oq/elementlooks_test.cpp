// The looks of elements (layout codes, fonts, paddings, pictures) as the layout gives them
// and messages change them, the native windows of the elements that the host fills, and
// the reference-counted holder of a window object.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "oq/gxfont.h"
#include "oq/refwindow.h"
#include "oq/sim.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapi.h"
#include "oq/vexabuttont.h"
#include "oq/vexamessages.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

// Checks how elements look and which native windows they own, by comparing snapshots taken before
// and after messages and calls. The fixture puts a view inside a dialog; ids are looked up from
// the view, and each lookup takes a new snapshot. Further tests cover the theme predicate and the
// lifetime of a reference-counted window object, where a counter outside the object tells when it
// is destroyed.
constexpr UINT kLooksView = 30500;

class ElementLooksTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_dialogWindow = m_dialog.Create();
        ASSERT_NE(m_dialogWindow, nullptr);
        m_window = m_view.Create(m_dialogWindow, kLooksView);
        ASSERT_NE(m_window, nullptr);
    }

    // The window's own entry comes first in the list. The result is a copy that later changes
    // don't reach, so take a new one after each change; at() throws on an empty list instead of
    // reading past its end.
    OQ::sim::ElementSnapshot Element(int id) const {
        return OQ::sim::elements(vexaGetDlgItem(m_window, id)).at(0);
    }

    static RECT NativeRect(HWND window) {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect;
    }

    // Members are destroyed in reverse order, so the view object goes before the dialog object
    // whose window holds it.
    TestDialog m_dialog;
    TestView m_view;
    HVEXAWND m_dialogWindow = nullptr;
    HVEXAWND m_window = nullptr;
};

TEST_F(ElementLooksTest, TheLayoutGivesTheLooksAndMessagesChangeThem) {
    const OQ::sim::ElementSnapshot view = OQ::sim::elements(m_window).at(0);
    EXPECT_EQ(view.layoutCode, 0x41u);
    EXPECT_EQ(view.font, L"Segoe UI:13");
    const OQ::sim::ElementSnapshot button = Element(30501);
    EXPECT_EQ(button.padding, (std::array<float, 4>{4, 0, 4, 0}));
    EXPECT_EQ(button.forePicture, 23002u);
    EXPECT_EQ(button.forePictureModule, TestModule());
    EXPECT_EQ(button.forePictureSize.cx, 32);
    EXPECT_EQ(button.picture, 22370u);
    EXPECT_EQ(Element(30504).layoutCode, 0u);

    const HVEXAWND handle = vexaGetDlgItem(m_window, 30501);
    // The message carries only a pointer, so the array must have four floats, in the order in
    // which the snapshot shows them.
    const float padding[4] = {0, 1, 2, 3};
    EXPECT_TRUE(vexaSendMessage(handle, VEXAM_SETPADDING, 0, reinterpret_cast<LPARAM>(padding)));
    const OQ::GXFont font{L"Segoe UI", 11, true, false, false};
    EXPECT_TRUE(vexaSendMessage(handle, VEXAM_SETFONT, reinterpret_cast<WPARAM>(&font), 1));
    // A null font is refused and the one set just before stays, as the bold 11 below shows.
    EXPECT_FALSE(vexaSendMessage(handle, VEXAM_SETFONT, 0, 1));
    const OQ::CVexaButtonT wrapper(handle);
    wrapper.SetForePic(22389, nullptr);
    wrapper.SetForePicSize(16, 20);
    EXPECT_TRUE(vexaSetLayOut(handle, 0x1));
    // The earlier snapshot still holds the layout's values, so the changes show only in a new one.
    const OQ::sim::ElementSnapshot changed = Element(30501);
    EXPECT_EQ(changed.padding, (std::array<float, 4>{0, 1, 2, 3}));
    EXPECT_EQ(changed.font, L"Segoe UI:11:bold");
    // One invalidation is all that the changes above add up to, with the refused font message
    // among them.
    EXPECT_EQ(changed.invalidations, 1);
    EXPECT_EQ(changed.forePicture, 22389u);
    // A null module is kept as null here; it doesn't fall back to the module that the layout gave.
    EXPECT_EQ(changed.forePictureModule, nullptr);
    EXPECT_EQ(changed.forePictureSize.cx, 16);
    EXPECT_EQ(changed.forePictureSize.cy, 20);
    EXPECT_EQ(vexaGetLayOut(handle), 0x1u);
    EXPECT_FALSE(vexaSetLayOut(nullptr, 0x1));
}

// The view is at 0,0 inside the dialog. A native element's window is a child of the
// nearest native element above it, else of the dialog's window, placed in its parent's
// client coordinates (as the desktop keeps a child's rectangle).
TEST_F(ElementLooksTest, NativeElementsHaveWindowsOfTheirOwnThatFollowThem) {
    const HVEXAWND outer = vexaGetDlgItem(m_window, 30502);
    const HVEXAWND inner = vexaGetDlgItem(m_window, 30503);
    const HWND outerHost = vexaGetHWND(outer);
    const HWND innerHost = vexaGetHWND(inner);
    ASSERT_NE(outerHost, nullptr);
    ASSERT_NE(innerHost, nullptr);
    EXPECT_NE(outerHost, m_dialog.m_hWnd);
    EXPECT_EQ(Element(30502).host, outerHost);
    EXPECT_EQ(GetParent(outerHost), m_dialog.m_hWnd);
    EXPECT_EQ(GetParent(innerHost), outerHost);
    // Element 30504 has no native window of its own, so it answers with the dialog's.
    EXPECT_EQ(vexaGetHWND(vexaGetDlgItem(m_window, 30504)), m_dialog.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(innerHost));
    EXPECT_EQ(NativeRect(outerHost).left, 50);
    const RECT inside = NativeRect(innerHost);
    // The inner window counts from its parent's corner: it reads 10, and not 60, though the outer
    // one stands at 50.
    EXPECT_EQ(inside.left, 10);
    EXPECT_EQ(inside.top, 10);
    EXPECT_EQ(inside.right - inside.left, 40);

    // Size, place and order are all left alone, so only the visibility changes. The inner window
    // is never hidden itself, but Windows reports a window as visible only while its parents are.
    vexaSetWindowPos(outer, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_FALSE(IsWindowVisible(outerHost));
    EXPECT_FALSE(IsWindowVisible(innerHost));
    // SWP_NOMOVE is left out this time, so the 60 takes effect. The inner window moves along with
    // its parent, and its own left edge still reads 10.
    vexaSetWindowPos(outer, nullptr, 60, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(IsWindowVisible(innerHost));
    EXPECT_EQ(NativeRect(outerHost).left, 60);
    EXPECT_EQ(NativeRect(innerHost).left, 10);

    // Destroying the outer element takes both native windows with it, which is why their handles
    // were fetched beforehand.
    vexaDestroyWindow(outer);
    EXPECT_FALSE(IsWindow(outerHost));
    EXPECT_FALSE(IsWindow(innerHost));
}

TEST(SkinColorUtilsDistinct, OnlyTheDistinctThemeIsDistinct) {
    for (const auto theme : {SkinColorUtils::Default, SkinColorUtils::Light, SkinColorUtils::Dark,
                             SkinColorUtils::Distinct, SkinColorUtils::HighContrast}) {
        SkinColorUtils::SetCurrentTheme(theme);
        EXPECT_EQ(SkinColorUtils::IsDistinctTheme(), theme == SkinColorUtils::Distinct) << theme;
    }
    // The theme is shared by the whole process and this test has no fixture to reset it, so it is
    // put back by hand.
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Default);
}

// A view that tells when it goes.
class CountedView : public OQ::CVexaWindowImpl<CountedView> {
public:
    // The counter belongs to the caller and must outlive the view; being outside, it can still be
    // read once the view is gone.
    explicit CountedView(int& destroyed) : m_destroyed(destroyed) {}
    virtual ~CountedView() { ++m_destroyed; }

    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result, DWORD) override {
        if (message != WM_USER) {
            return FALSE;
        }
        // A result of 7 shows that the object's own map answered, as the test below relies on
        // after the last release.
        result = 7;
        return TRUE;
    }

private:
    int& m_destroyed;
};

// The object goes with the last of its reference and its window; until then its window
// is handled.
TEST_F(ElementLooksTest, ARefWindowGoesWhenItsReferenceAndItsWindowAreBothGone) {
    struct Case {
        const char* name;
        bool releaseFirst;
    };
    for (const Case c : {Case{"released first", true}, Case{"window first", false}}) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        // Nothing here deletes the holder. It starts with one reference, which this test owns and
        // must release exactly once in either order.
        auto* holder = new OQ::CRefWindow<CountedView>(destroyed);
        HVEXAWND window = nullptr;
        ASSERT_TRUE(vexaCreateByObjectID(&window, m_dialogWindow, 0, kLooksView, holder->GetFactory(), 0));
        // The count is 2 with the window already made, so the window doesn't show up as a
        // reference; it keeps the object alive separately.
        EXPECT_EQ(holder->AddRef(), 2u);
        EXPECT_EQ(holder->Release(), 1u);
        if (c.releaseFirst) {
            // No reference is left, yet the object stays because its window still exists and must
            // be handled. Destroying that window is what ends it.
            EXPECT_EQ(holder->Release(), 0u);
            EXPECT_EQ(destroyed, 0);
            EXPECT_EQ(vexaSendMessage(window, WM_USER, 0, 0), 7);
            vexaDestroyWindow(window);
        } else {
            vexaDestroyWindow(window);
            // In this order the remaining reference keeps the object after its window is gone, and
            // the release that follows destroys it.
            EXPECT_EQ(destroyed, 0);
            holder->Release();
        }
        EXPECT_EQ(destroyed, 1);
    }
}

}  // namespace
