// What elements keep of the library's messages: localised texts, colours, margins, texts
// read back, styles and drawing requests.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexabuttont.h"
#include "oq/vexamessages.h"
#include "oq/vexastatict.h"
#include "support/testmodule.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/messages.h"

namespace {

// Sends elements the library's messages and checks what they keep, through values read back or
// through snapshots. The fixture nests a view in an item of a dialog, so a question put to the
// dialog also covers the view's elements. Most tests change one element and read it again; the
// last one asks whole windows for the element at either end of the focus order.
constexpr UINT kView = 30300;
constexpr UINT kEdit = 30301;
constexpr UINT kStatic = 30303;
constexpr UINT kButton = 30305;

class ElementMessagesTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_dialogWindow = m_dialog.Create();
        ASSERT_NE(m_dialogWindow, nullptr);
        // The view goes inside item 30020 and not directly into the dialog, so the focus questions
        // below have to search through more than one level.
        m_window = m_view.Create(vexaGetDlgItem(m_dialogWindow, 30020), kView);
        ASSERT_NE(m_window, nullptr);
    }

    HVEXAWND Item(UINT id) const { return vexaGetDlgItem(m_window, static_cast<int>(id)); }
    // The first entry describes the window itself; entries for elements below it, if there are
    // any, are ignored.
    static OQ::sim::ElementSnapshot Snapshot(HVEXAWND window) { return OQ::sim::elements(window).at(0); }

    TestDialog m_dialog;
    TestView m_view;
    HVEXAWND m_dialogWindow = nullptr;
    HVEXAWND m_window = nullptr;
};

TEST_F(ElementMessagesTest, ALocalisedTextComesFromTheGivenModuleOrTheElementsOwn) {
    // Only the address matters: it gives a module handle that differs from the test module's and
    // has no strings behind it.
    static char otherModuleImage = 0;
    const auto otherModule = reinterpret_cast<HINSTANCE>(&otherModuleImage);
    const OQ::CVexaStaticT<> text(Item(kStatic));
    const struct {
        UINT id;
        HINSTANCE module;
        const wchar_t* expected;
    } cases[] = {
        {1, nullptr, L"Hello"},  // the module the view was made from
        {3, TestModule(), L"Only in English"},
        {1, otherModule, L""},   // a module without string sets
        {0, TestModule(), L""},  // no string: empty
    };
    for (const auto& c : cases) {
        text.SetLocalizedText(c.id, c.module);
        EXPECT_EQ(text.GetWindowText(), c.expected) << c.id;
        EXPECT_EQ(Snapshot(text).textId, c.id);
        // A null module is recorded as the view's own, so the first row reads back TestModule().
        // The id and module are kept even where the text comes out empty.
        EXPECT_EQ(Snapshot(text).textModule, c.module != nullptr ? c.module : TestModule());
    }
}

TEST_F(ElementMessagesTest, ColoursGoToTheTextTheButtonStateOrTheEditsFrame) {
    OQ::CVexaStaticT<>(Item(kStatic)).SetTextColor(0xFF112233);
    const OQ::CVexaButtonT button(Item(kButton));
    // The states are set in the opposite order to the expected map, which sorts by key: normal is
    // 0 and disabled is 3. Each state keeps its own colour.
    button.SetTextColor(VEXA_BUTTONSTATE_DISABLED, 0xFF808080);
    button.SetTextColor(VEXA_BUTTONSTATE_NORMAL, 0xFF000000);
    // For an edit the same parameter is a frame width, not a state: 3 becomes the width, and no
    // text colour is stored.
    vexaSendMessage(Item(kEdit), VEXAM_SETCOLOR, 3, 0xFF808080);

    EXPECT_EQ(Snapshot(Item(kStatic)).textColors, (std::map<WPARAM, DWORD>{{0, 0xFF112233}}));
    EXPECT_EQ(Snapshot(button).textColors, (std::map<WPARAM, DWORD>{{0, 0xFF000000}, {3, 0xFF808080}}));
    const auto edit = Snapshot(Item(kEdit));
    EXPECT_TRUE(edit.textColors.empty());
    EXPECT_EQ(edit.frameWidth, 3);
    EXPECT_EQ(edit.frameColor, 0xFF808080U);
}

TEST_F(ElementMessagesTest, MarginsStartAsTheLayoutGivesThemAndReadBackWhatWasSet) {
    std::array<float, 4> margins{};
    ASSERT_TRUE(
        vexaSendMessage(Item(kStatic), VEXAM_GETMARGINS, 0, reinterpret_cast<LPARAM>(margins.data())));
    EXPECT_EQ(margins, (std::array<float, 4>{1, 2, 3, 4.5F}));
    // The array still holds 1, 2, 3, 4.5 from the static, so the zeros below were really written
    // by this call.
    ASSERT_TRUE(vexaSendMessage(Item(kEdit), VEXAM_GETMARGINS, 0, reinterpret_cast<LPARAM>(margins.data())));
    EXPECT_EQ(margins, (std::array<float, 4>{}));

    std::array<float, 4> set{28, 39, 28, 8};
    ASSERT_TRUE(vexaSendMessage(Item(kStatic), VEXAM_SETMARGINS, 0, reinterpret_cast<LPARAM>(set.data())));
    ASSERT_TRUE(
        vexaSendMessage(Item(kStatic), VEXAM_GETMARGINS, 0, reinterpret_cast<LPARAM>(margins.data())));
    EXPECT_EQ(margins, set);
    EXPECT_EQ(Snapshot(Item(kStatic)).margins, set);
    // A null pointer is refused in both directions.
    EXPECT_FALSE(vexaSendMessage(Item(kStatic), VEXAM_GETMARGINS, 0, 0));
    EXPECT_FALSE(vexaSendMessage(Item(kStatic), VEXAM_SETMARGINS, 0, 0));
}

TEST_F(ElementMessagesTest, TheTextReadsBackWholeOrCutToTheBuffer) {
    vexaSendMessage(Item(kStatic), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Label"));
    EXPECT_EQ(vexaSendMessage(Item(kStatic), WM_GETTEXTLENGTH, 0, 0), 5);
    // The capacity includes the closing zero but the result doesn't. "Label" needs 6 to fit whole;
    // 3 leaves room for two letters, and 1 for the zero alone.
    const struct {
        WPARAM capacity;
        LRESULT copied;
        const wchar_t* text;
    } cases[] = {{16, 5, L"Label"}, {6, 5, L"Label"}, {3, 2, L"La"}, {1, 0, L""}};
    for (const auto& c : cases) {
        std::array<wchar_t, 16> buffer{};
        // The filler makes a missing closing zero visible: the string would run on into the #
        // signs.
        buffer.fill(L'#');
        EXPECT_EQ(
            vexaSendMessage(Item(kStatic), WM_GETTEXT, c.capacity, reinterpret_cast<LPARAM>(buffer.data())),
            c.copied);
        EXPECT_EQ(std::wstring(buffer.data()), c.text) << c.capacity;
    }
    // Without a buffer nothing is copied, whatever the capacity says.
    EXPECT_EQ(vexaSendMessage(Item(kStatic), WM_GETTEXT, 16, 0), 0);
}

TEST_F(ElementMessagesTest, StylesKeepTheirBitsAndShowOrDisable) {
    const HVEXAWND edit = Item(kEdit);
    // Setting replaces the whole style, so the bits to be kept have to be read and combined first.
    ASSERT_TRUE(vexaSetStyle(edit, vexaGetStyle(edit) | ES_CENTER));
    EXPECT_EQ(vexaGetStyle(edit), WS_VISIBLE | ES_CENTER);
    // WS_VISIBLE is missing from the new value, so this one call both hides and disables the edit.
    ASSERT_TRUE(vexaSetStyle(edit, ES_CENTER | WS_DISABLED));
    EXPECT_EQ(vexaGetStyle(edit), WS_DISABLED | ES_CENTER);
    EXPECT_FALSE(Snapshot(edit).visible);
    EXPECT_FALSE(Snapshot(edit).enabled);
    // The dialog's own window refuses a style, as does a null handle.
    EXPECT_FALSE(vexaSetStyle(m_dialogWindow, WS_VISIBLE));
    EXPECT_FALSE(vexaSetStyle(nullptr, WS_VISIBLE));
    // The layout's enabled attribute.
    EXPECT_EQ(vexaGetStyle(Item(30309)), WS_VISIBLE | WS_DISABLED);
}

TEST_F(ElementMessagesTest, DrawingRequestsAreCounted) {
    EXPECT_TRUE(vexaInvalidateRect(m_window, nullptr, TRUE));
    EXPECT_TRUE(vexaInvalidateRect(m_window, nullptr, TRUE));
    // Two requests with no drawing in between count as two; they are not merged.
    EXPECT_EQ(Snapshot(m_window).invalidations, 2);
    EXPECT_FALSE(vexaInvalidateRect(nullptr, nullptr, TRUE));
}

// The element the focus goes to when it comes to a window: the first or the last of the
// window and those below it that can hold it (shown, enabled, a button or an edit).
TEST_F(ElementMessagesTest, AWindowNamesTheFirstAndTheLastElementThatCanHoldTheFocus) {
    auto ask = [](HVEXAWND window, UINT message) {
        return reinterpret_cast<HVEXAWND>(vexaSendMessage(window, message, 0, 0));
    };
    const HVEXAWND group = vexaGetDlgItem(m_window, 30306);
    EXPECT_EQ(ask(m_window, VEXAM_GETFIRSTFOCUS), Item(kEdit));
    EXPECT_EQ(ask(m_window, VEXAM_GETLASTFOCUS), vexaGetDlgItem(m_window, 30308));  // 30309 is disabled
    // A static can't hold the focus and has nothing below that can, so the answer is null. A
    // button asked directly names itself.
    EXPECT_EQ(ask(Item(kStatic), VEXAM_GETFIRSTFOCUS), nullptr);
    EXPECT_EQ(ask(Item(kButton), VEXAM_GETLASTFOCUS), Item(kButton));
    EXPECT_EQ(ask(m_dialogWindow, VEXAM_GETFIRSTFOCUS), vexaGetDlgItem(m_dialogWindow, 30011));
    EXPECT_EQ(ask(m_dialogWindow, VEXAM_GETLASTFOCUS), vexaGetDlgItem(m_window, 30308));
    // This takes 30307 out of the running, so the group's first candidate becomes 30308, the same
    // element that the view named as its last.
    vexaSetWindowPos(vexaGetDlgItem(m_window, 30307), nullptr, 0, 0, 0, 0, 0x87);
    EXPECT_EQ(ask(group, VEXAM_GETFIRSTFOCUS), vexaGetDlgItem(m_window, 30308));
}

}  // namespace
