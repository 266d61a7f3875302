// The about box: its version line and title, the legal page of the user's language in the
// colours of the theme (also when the theme changes while it is open), and its closing:
// Escape only while it has the keyboard focus, with no hot key, and every way of closing
// it enabling the hub window again and telling the owner once.

#include "dialogs/aboutdialog.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "oq/skincolorutils.h"
#include "plugins/lanterra/dialogs/dialogtest.h"
#include "pluginutils/inetbrowsersim.h"
#include "support/recordingwindowclass.h"
#include "win32/activation.h"
#include "win32/input.h"
#include "win32/inputsim.h"
#include "win32/versionsim.h"

namespace dialogtest {
namespace {

constexpr int kVersionLine = 20272;
constexpr int kBrowserPlace = 20275;

// The page's light colours and what the dark looks give for them.
const std::array<std::pair<std::wstring, std::wstring>, 8> kReplacements{{
    {L"background-color: #FFFFFF;", L"background-color: #24282B;"},
    {L"color: #000000;", L"color: #E6E8E8;"},
    {L"color: #40454d;", L"color: #B4B6B8;"},
    {L"color: -webkit-link;", L"color: #1DC4F2;"},
    {L"color: #3F444C;", L"color: #FFFFFF;"},
    {L"background: #e5e5e5;", L"background: #929596;"},
    {L"background: #888;", L"background: #B4B6B8;"},
    {L"background: #555;", L"background: #D2D5D6;"},
}};

// Gives each test a hub window, an about box that is not yet shown, and a count of how often the
// box told its owner that it closed.
class AboutDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_hub = m_windowClass.Create(100, 100, 380, 635);
        m_dialog = std::make_shared<AboutDialog>(&m_host, &m_framework, [this] { ++m_closings; });
    }
    void TearDown() override {
        // The box goes first: letting go of an open one enables the hub window again, so that
        // window must still exist, as must the host and framework that the box was given by
        // pointer.
        m_dialog.reset();
        DestroyWindow(m_hub);
        DialogTest::TearDown();
    }

    // A failing ASSERT leaves just this helper, not the calling test, so a test that goes on to
    // use the window may fail again further down.
    void Open() {
        ASSERT_TRUE(m_dialog->Show(m_hub));
        win32::sim::pump();  // the page's load report
    }
    HVEXAWND Dialog() const { return OQ::sim::findDialog(20257); }
    std::wstring VersionLine() const { return Element(Dialog(), kVersionLine).text; }
    // The page of the one browser there is.
    std::wstring Page() const {
        // With any number of browsers but one, the result is a text such as "(2 browsers)". It
        // matches no page, and it puts the actual count into the failure message. This also
        // catches an old browser left behind after a theme change.
        const std::vector<pluginutils::sim::BrowserState> browsers = pluginutils::sim::browsers();
        return browsers.size() == 1 ? browsers.front().page
                                    : L"(" + std::to_wstring(browsers.size()) + L" browsers)";
    }
    // Both halves matter: a box that went but left the hub window disabled would lock the user out
    // of it.
    bool Closed() const { return Dialog() == nullptr && IsWindowEnabled(m_hub) != FALSE; }

    RecordingWindowClass m_windowClass{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HWND m_hub = nullptr;
    std::shared_ptr<AboutDialog> m_dialog;
    int m_closings = 0;
};

TEST_F(AboutDialogTest, TheVersionLineJoinsTheExecutablesVersionTheBuildAndTheRuntimesText) {
    struct Case {
        const char* name;
        std::optional<std::array<WORD, 4>> executable;
        const wchar_t* line;
    };
    const Case cases[] = {
        {"with a version block", std::array<WORD, 4>{12, 9, 3, 1}, L"Version 12.9.3.1 Build 57 X"},
        {"without one", std::nullopt, L"Version 0.0.0.0 Build 57 X"},
    };
    m_host.setProductVersion(ProductVersionRecord{{3, 1, 4, 57}});
    m_host.setVersionText(L"X");
    for (const Case& c : cases) {
        win32::sim::setExecutableProductVersion(c.executable);
        // A new box for each case, made after the simulated version is set, so no state of the
        // previous box can carry over.
        m_dialog = std::make_shared<AboutDialog>(&m_host, &m_framework, [] {});
        Open();
        EXPECT_EQ(VersionLine(), c.line) << c.name;
        m_dialog->Close();
    }
}

TEST_F(AboutDialogTest, ItOpensOverTheDisabledHubWindowWithTheProductInItsTitle) {
    Open();
    ASSERT_NE(Dialog(), nullptr);
    const HWND window = m_dialog->GetWindow();
    EXPECT_TRUE(IsWindowVisible(window));
    // The disabled hub window is what makes the box modal towards it; Closed looks for the
    // reverse.
    EXPECT_FALSE(IsWindowEnabled(m_hub));
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    EXPECT_STREQ(title, L"About Quelvo");
    const std::vector<pluginutils::sim::BrowserState> browsers = pluginutils::sim::browsers();
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(browsers.size(), 1u);
    EXPECT_EQ(browsers.front().place, vexaGetDlgItem(Dialog(), kBrowserPlace));
    EXPECT_EQ(browsers.front().owner, window);
    EXPECT_TRUE(browsers.front().prepared);
    EXPECT_TRUE(browsers.front().loadReported && browsers.front().fitted && browsers.front().pageShown);
}

TEST_F(AboutDialogTest, TheLegalPageIsTheOneOfTheUsersLanguage) {
    struct Case {
        WORD language;
        const wchar_t* lang;
    };
    // The whole language id has to count, not just its primary part: 0x0416 and 0x0816 share the
    // primary language 0x16 but need different Portuguese pages, and 0x041A and 0x081A share 0x1A
    // but need Croatian and Serbian. 0x0436, Afrikaans, gets the English page.
    const Case cases[] = {
        {0x0409, L"lang=\"en\""},    {0x0407, L"lang=\"de\""},    {0x0416, L"lang=\"pt-BR\""},
        {0x0816, L"lang=\"pt-PT\""}, {0x0804, L"lang=\"zh-CN\""}, {0x0404, L"lang=\"zh-TW\""},
        {0x0411, L"lang=\"ja\""},    {0x041A, L"lang=\"hr\""},    {0x081A, L"lang=\"sr\""},
        {0x0436, L"lang=\"en\""},
    };
    for (const Case& c : cases) {
        m_host.setUILanguage(c.language);
        m_dialog = std::make_shared<AboutDialog>(&m_host, &m_framework, [] {});
        Open();
        EXPECT_NE(Page().find(c.lang), std::wstring::npos) << std::hex << c.language;
        m_dialog->Close();
    }
}

// The dark looks replace the eight colours; the light ones show the page as it is. The
// theme is applied at opening and again, with a new browser, while the box is open.
TEST_F(AboutDialogTest, TheDarkAndHighContrastThemesReplaceThePagesColoursAlsoWhileOpen) {
    // The flag says whether the replaced colours are expected. Distinct counts as a light look
    // here, so its page stays as it is.
    const std::pair<SkinColorUtils::ThemeType, bool> themes[] = {
        {SkinColorUtils::Default, false},  {SkinColorUtils::Light, false},       {SkinColorUtils::Dark, true},
        {SkinColorUtils::Distinct, false}, {SkinColorUtils::HighContrast, true},
    };
    for (const bool whileOpen : {false, true}) {
        for (const auto& [theme, dark] : themes) {
            // In the first pass the theme is in place before the box opens. In the second the box
            // opens with the default look and gets the theme afterwards, so a page that was light
            // has to be rebuilt.
            SkinColorUtils::SetCurrentTheme(whileOpen ? SkinColorUtils::Default : theme);
            m_dialog = std::make_shared<AboutDialog>(&m_host, &m_framework, [] {});
            Open();
            if (whileOpen) {
                SkinColorUtils::SetCurrentTheme(theme);
                m_dialog->ApplyTheme();
                // Lets the queued work of the new browser, such as its load report, run before the
                // page is read.
                win32::sim::pump();
            }
            const std::wstring page = Page();
            // Both checks are needed. "color: #FFFFFF;", the dark text of the fifth pair, is also
            // the end of the light "background-color: #FFFFFF;", so finding it does not prove a
            // replacement. The second check requires the light text to be gone in a dark look and
            // present in a light one.
            for (const auto& [light, replaced] : kReplacements) {
                EXPECT_EQ(page.find(dark ? replaced : light) != std::wstring::npos, true)
                    << "theme " << theme << (whileOpen ? " while open: " : ": ") << (dark ? replaced : light);
                EXPECT_EQ(page.find(light) == std::wstring::npos, dark) << "theme " << theme;
            }
            m_dialog->Close();
        }
    }
}

TEST_F(AboutDialogTest, EscapeClosesItOnlyWhileItHasTheFocusAndNoHotKeyIsTaken) {
    Open();
    EXPECT_TRUE(win32::sim::hotKeys().empty());
    const HWND other = m_windowClass.Create(0, 0, 200, 100);
    SetFocus(other);
    // The key message goes to the window with the focus, so the open about box must not see it.
    EXPECT_EQ(win32::sim::pressKey(0, VK_ESCAPE).window, other);
    win32::sim::pump();
    EXPECT_NE(Dialog(), nullptr) << "Escape belongs to the window with the focus";

    SetFocus(m_dialog->GetWindow());
    win32::sim::pressKey(0, VK_ESCAPE);
    // The key press only queues the closing, so the box is still there until the queue is pumped.
    EXPECT_NE(Dialog(), nullptr) << "closed after the current message";
    win32::sim::pump();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(m_closings, 1);
    DestroyWindow(other);
}

TEST_F(AboutDialogTest, EveryCloseRequestClosesOnceEnablesTheHubWindowAndTellsTheOwnerOnce) {
    enum class Request { CloseBox, Escape, Owner };
    const std::pair<const char*, std::vector<Request>> cases[] = {
        {"two close boxes", {Request::CloseBox, Request::CloseBox}},
        {"the close box and Escape", {Request::CloseBox, Request::Escape}},
        {"the close box and the owner", {Request::CloseBox, Request::Owner}},
        {"the owner twice", {Request::Owner, Request::Owner}},
    };
    for (const auto& [name, requests] : cases) {
        // The count is started again for each case, as the expected value is one closing per box.
        m_closings = 0;
        m_dialog = std::make_shared<AboutDialog>(&m_host, &m_framework, [this] { ++m_closings; });
        Open();
        const HWND window = m_dialog->GetWindow();
        // The requests follow each other without pumping, so the second one arrives while a close
        // asked for by the first may still be queued. That is where a second report to the owner
        // could come from.
        for (const Request request : requests) {
            if (request == Request::CloseBox) {
                SendMessageW(window, WM_CLOSE, 0, 0);
            } else if (request == Request::Escape) {
                // A dialog's keyboard handling turns Escape into this command, so it is sent
                // directly and the focus plays no part.
                SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
            } else {
                m_dialog->Close();
            }
        }
        win32::sim::pump();
        EXPECT_TRUE(Closed()) << name;
        EXPECT_EQ(m_closings, 1) << name;
        EXPECT_EQ(m_dialog->GetWindow(), nullptr) << name;
    }
}

// A close request still on the queue when the owner lets go of the box does nothing.
TEST_F(AboutDialogTest, ADeferredCloseOfABoxThatWentDoesNothing) {
    Open();
    SendMessageW(m_dialog->GetWindow(), WM_CLOSE, 0, 0);
    // The owner's Close takes effect while the request from WM_CLOSE is still queued; it accounts
    // for the one closing counted below. The pump then runs a step whose box no longer exists.
    m_dialog->Close();
    m_dialog.reset();
    win32::sim::pump();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(m_closings, 1);
}

// An owner that lets go of a box it never closed leaves no disabled hub window behind.
TEST_F(AboutDialogTest, ABoxLetGoWithoutClosingEndsItsWindow) {
    Open();
    m_dialog.reset();
    EXPECT_TRUE(Closed());
    // Letting go is not a close request, so the owner is not told, though the window and its
    // browser end.
    EXPECT_EQ(m_closings, 0);
    EXPECT_TRUE(pluginutils::sim::browsers().empty());
}

}  // namespace
}  // namespace dialogtest
