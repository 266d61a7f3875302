// Edits: their change and focus notices, prompts and frames, and the secure edit with its
// dummy-password mode.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/vexaeditext.h"
#include "oq/vexaeditt.h"
#include "testdialog.h"
#include "testview.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

// Element numbers that the tests look up inside the view, so they must match the elements of the
// layout the view is created from.
constexpr UINT kView = 30300;
constexpr UINT kEdit = 30301;
constexpr UINT kPasswordEdit = 30302;

// Stands in for the secure string: keeps what the edit hands it.
class FakeSecureString {
public:
    // The length is passed explicitly, so the text is copied without looking for a terminator.
    void set(const char* characters, std::size_t length) {
        text.assign(characters, length);
        ++sets;
    }
    std::string text;
    // Counts the calls, so that a test can tell an edit that handed over nothing (0) from one that
    // handed over an empty text (1).
    int sets = 0;
};

// Stands in for the secure string and its buffer of clear text.
struct FakeClearBuffer {
    const char* c_str() const { return text.c_str(); }
    std::size_t size() const { return text.size(); }
    std::string text;
};
struct FakeSecureSource {
    // Copies into a buffer the caller owns; a default-constructed source therefore yields an empty
    // text.
    void get(FakeClearBuffer& buffer) const { buffer.text = text; }
    std::string text;
};

// Builds a dialog with a view inside it and works on the elements of that view. The view records
// the messages it gets, and the tests compare that record exactly, both in number and in order.
class EditTest : public OqDialogTest {
protected:
    void SetUp() override {
        OqDialogTest::SetUp();
        m_dialogWindow = m_dialog.Create();
        ASSERT_NE(m_dialogWindow, nullptr);
        // The view is created inside element 30020 of the dialog, so the dialog has to exist
        // first.
        m_window = m_view.Create(vexaGetDlgItem(m_dialogWindow, 30020), kView);
        ASSERT_NE(m_window, nullptr);
        // Forgets whatever arrived during creation, so that each test counts only the messages it
        // causes itself.
        m_view.seen.clear();
    }

    HVEXAWND Item(UINT id) const { return vexaGetDlgItem(m_window, static_cast<int>(id)); }

    // Gives the wParam of each recorded WM_COMMAND in order of arrival. The low word is the
    // element's id and the high word the notice: EN_CHANGE (0x0300) from kEdit (0x765D) is
    // 0x0300765D.
    std::vector<WPARAM> Commands() const {
        std::vector<WPARAM> commands;
        for (const auto& seen : m_view.Of(WM_COMMAND)) {
            commands.push_back(seen.wParam);
        }
        return commands;
    }

    // Declared before the view, so it is destroyed after it.
    TestDialog m_dialog;
    TestView m_view;
    HVEXAWND m_dialogWindow = nullptr;
    HVEXAWND m_window = nullptr;
};

TEST_F(EditTest, ATextChangeTellsTheViewWhetherTypedOrSet) {
    const OQ::CVexaEditT<> edit(Item(kEdit));
    // Five characters typed in one call give one EN_CHANGE, not five.
    ASSERT_TRUE(OQ::sim::typeText(edit, L"alice"));
    edit.SetWindowText(L"bob");
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{MAKELONG(kEdit, EN_CHANGE), MAKELONG(kEdit, EN_CHANGE)}));
    // The lParam carries the library's element handle, not a native window handle.
    EXPECT_EQ(m_view.Of(WM_COMMAND)[0].lParam, reinterpret_cast<LPARAM>(edit.GetHandle()));
    EXPECT_EQ(edit.GetWindowText(), L"bob");
    EXPECT_EQ(edit.GetWindowTextLength(), 3);
    // A static's text changes without a notice.
    vexaSendMessage(Item(30303), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));
    EXPECT_EQ(Commands().size(), 2U);
}

TEST_F(EditTest, PromptAndFrameAreKept) {
    const OQ::CVexaEditT<> edit(Item(kEdit));
    edit.SetPrompt(L"Type here");
    edit.SetFrame(3, 0xFF808080);
    // The snapshot is taken after both setters, because it is a copy and would not follow later
    // changes.
    const auto snapshot = OQ::sim::elements(edit)[0];
    EXPECT_EQ(vexaGetHint(edit), L"Type here");
    EXPECT_EQ(snapshot.frameWidth, 3);
    EXPECT_EQ(snapshot.frameColor, 0xFF808080U);
    // An empty prompt replaces the earlier one, so the hint goes back to empty.
    edit.SetPrompt(L"");
    EXPECT_EQ(vexaGetHint(edit), L"");
}

TEST_F(EditTest, TheSecureTextIsTheTypedTextAsUtf8) {
    OQ::CVexaEditExt password;
    // Attaches the object to the edit the layout created; the calls below act on that element.
    ASSERT_TRUE(password.SubclassWindow(Item(kPasswordEdit)));
    EXPECT_EQ(password.GetWindowSecureText<FakeSecureString>().sets, 0);  // empty: nothing handed over
    ASSERT_TRUE(OQ::sim::typeText(Item(kPasswordEdit), L"p\u00E4ss"));
    const auto secure = password.GetWindowSecureText<FakeSecureString>();
    // Four characters become five bytes, since U+00E4 is C3 A4 in UTF-8. The hex escape ends
    // before the "s" because that is no hex digit.
    EXPECT_EQ(secure.text, "p\xC3\xA4ss");
    // What is shown is one U+25CF per character, so four and not the five of the UTF-8 bytes.
    EXPECT_EQ(OQ::sim::elements(Item(kPasswordEdit))[0].text, std::wstring(4, L'\u25CF'));
    // Reading the secure text twice has sent nothing; the one notice comes from the typing.
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{MAKELONG(kPasswordEdit, EN_CHANGE)}));
}

TEST_F(EditTest, ASecureTextSetsTheEditWithAChangeNotice) {
    OQ::CVexaEditExt password;
    ASSERT_TRUE(password.SubclassWindow(Item(kPasswordEdit)));
    // The source fills the clear-text buffer, and the edit takes its text from there as UTF-8.
    password.SetWindowSecureText<FakeSecureSource, FakeClearBuffer>(FakeSecureSource{"p\xC3\xA4ss"});
    EXPECT_EQ(password.GetWindowSecureText<FakeSecureString>().text, "p\xC3\xA4ss");
    // The length counts characters, not the five bytes that were handed in.
    EXPECT_EQ(password.GetWindowTextLength(), 4);
    password.SetWindowSecureText<FakeSecureSource, FakeClearBuffer>(FakeSecureSource{});
    EXPECT_EQ(password.GetWindowTextLength(), 0) << "an empty one empties the edit";
    EXPECT_EQ(Commands(),
              (std::vector<WPARAM>{MAKELONG(kPasswordEdit, EN_CHANGE), MAKELONG(kPasswordEdit, EN_CHANGE)}));
}

TEST_F(EditTest, ADummyPasswordCountsAsFilledButGivesNoSecureText) {
    OQ::CVexaEditExt password;
    ASSERT_TRUE(password.SubclassWindow(Item(kPasswordEdit)));
    // The mode fills the edit with a placeholder: its length is 8, so a check for an empty field
    // sees it as filled, yet no secure text is handed over.
    password.SetDummyPasswordMode(true);
    EXPECT_TRUE(password.IsDummyPasswordMode());
    EXPECT_EQ(password.GetWindowTextLength(), 8);
    EXPECT_EQ(password.GetWindowSecureText<FakeSecureString>().sets, 0);
    // Switching the mode on sends a change notice just as typing does.
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{MAKELONG(kPasswordEdit, EN_CHANGE)}));
    password.SetDummyPasswordMode(false);
    EXPECT_FALSE(password.IsDummyPasswordMode());
    // Leaving the mode takes the placeholder away, so the edit is empty again.
    EXPECT_EQ(password.GetWindowTextLength(), 0);
}

TEST_F(EditTest, TypingOverADummyPasswordMakesTheTypedOneCount) {
    OQ::CVexaEditExt password;
    ASSERT_TRUE(password.SubclassWindow(Item(kPasswordEdit)));
    password.SetDummyPasswordMode(true);
    // The first typing ends the mode and replaces the placeholder: the text is "new", not
    // something appended to the eight characters.
    ASSERT_TRUE(OQ::sim::typeText(Item(kPasswordEdit), L"new"));
    EXPECT_FALSE(password.IsDummyPasswordMode());
    EXPECT_EQ(password.GetWindowSecureText<FakeSecureString>().text, "new");
    // Leaving a mode that the user ended already keeps the typed text.
    password.SetDummyPasswordMode(false);
    EXPECT_EQ(password.GetWindowTextLength(), 3);
}

TEST_F(EditTest, WithoutAWindowTheSecureEditDoesNothing) {
    OQ::CVexaEditExt password;
    // No SubclassWindow came before, so there is no element to fill and the request for the mode
    // is dropped instead of being remembered.
    password.SetDummyPasswordMode(true);
    EXPECT_FALSE(password.IsDummyPasswordMode());
    EXPECT_EQ(password.GetWindowSecureText<FakeSecureString>().sets, 0);
    EXPECT_FALSE(password.SubclassWindow(nullptr));
}

TEST_F(EditTest, TheFocusComingAndGoingTellsTheView) {
    OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
    ASSERT_TRUE(app->SetFocus(Item(kEdit)));
    ASSERT_TRUE(app->SetFocus(Item(kPasswordEdit)));
    ASSERT_TRUE(app->SetFocus(Item(kPasswordEdit)));  // already there: nothing
    // When the focus moves from one edit to the other, the old one's EN_KILLFOCUS comes before the
    // new one's EN_SETFOCUS.
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{MAKELONG(kEdit, EN_SETFOCUS), MAKELONG(kEdit, EN_KILLFOCUS),
                                               MAKELONG(kPasswordEdit, EN_SETFOCUS)}));
    ASSERT_TRUE(app->SetFocus(m_window));
    // Moving the focus between the edits gave the view no WM_SETFOCUS of its own; the single one
    // comes from focusing the view itself, and its wParam names the element that lost the focus.
    EXPECT_EQ(m_view.Of(WM_SETFOCUS).size(), 1U);
    EXPECT_EQ(m_view.Of(WM_SETFOCUS)[0].wParam, reinterpret_cast<WPARAM>(Item(kPasswordEdit)));
}

TEST_F(EditTest, EnterInAnEditTellsTheViewIdOk) {
    ASSERT_TRUE(OQ::sim::pressEnter(Item(kEdit)));
    const auto commands = m_view.Of(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1U);
    // The wParam is the bare IDOK with no notice in the high word, and the lParam is 0, so the
    // command does not tell which edit it came from.
    EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(IDOK));
    EXPECT_EQ(commands[0].lParam, 0);
    vexaEnableWindow(Item(kEdit), FALSE);
    // A disabled edit and a null handle both refuse the key.
    EXPECT_FALSE(OQ::sim::pressEnter(Item(kEdit)));
    EXPECT_FALSE(OQ::sim::pressEnter(nullptr));
}

// The keys that the dialog's own map leaves to the library act on the element with the
// keyboard focus: Space and Enter click a push button, Enter in an edit is IDOK, Space
// in an edit does nothing.
TEST_F(EditTest, SpaceAndEnterActOnTheElementWithTheKeyboardFocus) {
    constexpr UINT kButton = 30305;
    OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
    // The keys go to the dialog's native window; the element they act on is decided by the focus
    // set in the session.
    const HWND dialog = vexaGetHWND(m_dialogWindow);
    ASSERT_TRUE(app->SetFocus(Item(kButton)));
    // Drops the notices of the focus change, so that the list taken below starts with the clicks.
    m_view.seen.clear();
    SendMessageW(dialog, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(dialog, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(app->SetFocus(Item(kEdit)));
    // Taken before the record is cleared again. It holds the two clicks and also the EN_SETFOCUS
    // of the edit that has just got the focus.
    const std::vector<WPARAM> clicks = Commands();
    m_view.seen.clear();
    SendMessageW(dialog, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(dialog, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(clicks, (std::vector<WPARAM>{MAKELONG(kButton, BN_CLICKED), MAKELONG(kButton, BN_CLICKED),
                                           MAKELONG(kEdit, EN_SETFOCUS)}));
    // Two keys but one command: Enter gives IDOK and Space adds nothing.
    EXPECT_EQ(Commands(), std::vector<WPARAM>{IDOK});
}

TEST_F(EditTest, TheUserTypesOnlyIntoEditsThatCanBeReached) {
    const HVEXAWND edit = Item(kEdit);
    vexaEnableWindow(edit, FALSE);
    EXPECT_FALSE(OQ::sim::typeText(edit, L"a"));
    // Enabled again before the next step, so that each refusal has a single cause: first the edit,
    // then its disabled parent, then its hidden parent.
    vexaEnableWindow(edit, TRUE);
    vexaEnableWindow(m_window, FALSE);
    EXPECT_FALSE(OQ::sim::typeText(edit, L"a"));
    vexaEnableWindow(m_window, TRUE);
    // The zeros for position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; the call
    // just hides the view.
    vexaSetWindowPos(m_window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    EXPECT_FALSE(OQ::sim::typeText(edit, L"a"));
    EXPECT_FALSE(OQ::sim::typeText(Item(30303), L"a"));  // a static
    EXPECT_TRUE(m_view.Of(WM_SETTEXT).empty());
}

}  // namespace
