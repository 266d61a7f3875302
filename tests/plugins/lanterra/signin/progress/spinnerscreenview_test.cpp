// The progress screen as the life-cycle controller builds and drives it: its window in
// the sign-in frame, the status texts, the animation, and the photo or the logo.

#include "signin/progress/spinnerscreenview.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/lanterra/signin/waitingscreentest.h"
#include "signin/networkwait/waitingscreens.h"

namespace {

using namespace QarnUnified::LifeCycleStateEnum;
using Image = OQ::sim::ElementSnapshot::Image;

// Element numbers within the progress window. The logo panel and the photo panel each have a
// status text of their own, so a test has to read the one belonging to the panel it expects.
constexpr UINT kLogoStatusText = 21857;
constexpr UINT kLogoPanel = 22187;
constexpr UINT kPhotoPanel = 22208;
constexpr UINT kNameText = 22207;
constexpr UINT kAvatar = 22204;
constexpr UINT kPhotoStatusText = 22206;
constexpr UINT kAnimation = 22205;

// Builds the real screen on the simulated window system. The services come from the base fixture
// and can be changed before or after Build.
class SpinnerScreenViewTest : public waitingscreentest::WaitingScreenTest {
protected:
    // The screen as the factory function makes it, its window made in the frame.
    void Build() {
        // Replaces the screen of an earlier Build, so a test may call this once per case.
        controller = MakeSpinnerScreen(inputs);
        ASSERT_NE(controller, nullptr);
        // The window handle is read from the concrete view, which the controller hands out only as
        // an interface.
        view = std::dynamic_pointer_cast<SpinnerScreenView>(controller->GetView());
        ASSERT_NE(view, nullptr);
        view->Initialize(frame);
        ASSERT_TRUE(view->HasWindow());
    }
    // Hides the base fixture's Element, hence the qualified call, and fixes the window to that of
    // the current view.
    OQ::sim::ElementSnapshot Element(UINT number) const {
        return WaitingScreenTest::Element(view->m_hVexaWnd, number);
    }
    // Checks on each call that the two panels are never both shown or both hidden, so the logo's
    // visibility alone tells which one is in use.
    bool LogoShown() const {
        const bool logo = Element(kLogoPanel).visible;
        EXPECT_NE(logo, Element(kPhotoPanel).visible) << "exactly one panel shows";
        return logo;
    }

    std::shared_ptr<ISpinnerScreenController> controller;
    std::shared_ptr<SpinnerScreenView> view;
};

TEST_F(SpinnerScreenViewTest, TheWindowIsMadeInTheFrameShowingTheLogoAndTheCurrentStatesText) {
    // Comes before Build, because the window picks up the current state's text while it is being
    // made, with no ShowProgressState call.
    system->lifeCycle()->reportState(SIGNINGIN);
    Build();
    EXPECT_EQ(vexaGetParent(view->m_hVexaWnd), frame->GetHandle());
    EXPECT_EQ(vexaGetDlgCtrlObjectID(view->m_hVexaWnd), 22180u);
    EXPECT_EQ(Element(kLogoStatusText).text, L"Signing in...");
    EXPECT_TRUE(Element(kAvatar).subclassed);
    EXPECT_TRUE(LogoShown());
}

TEST_F(SpinnerScreenViewTest, TheStatusTextAndTheAnimationFollowTheStateAndTheSkipQuery) {
    struct Case {
        LifeCycleState state;
        bool skipped;
        std::wstring text;
        bool animation;
    };
    // The hidden animation of the second case must come back in the third, since all cases run on
    // one screen.
    const std::vector<Case> cases = {
        {DISCOVERING, false, L"Finding services...", true},
        {DISCOVERING, true, L"", false},
        {SIGNINGIN, true, L"Signing in...", true},
        {SIGNINGOUT, false, L"Signing out...", true},
        {RESETTING, false, L"", true},
    };
    Build();
    for (const Case& c : cases) {
        // Set ahead of ShowProgressState, which asks the system service for it.
        system->setNetworkCheckSkipped(c.skipped);
        controller->ShowProgressState(c.state);
        EXPECT_EQ(Element(kLogoStatusText).text, c.text) << c.state << " skipped " << c.skipped;
        EXPECT_EQ(Element(kAnimation).visible, c.animation) << c.state << " skipped " << c.skipped;
    }
}

TEST_F(SpinnerScreenViewTest, ABusyLookShowsThePhotoWithTheNameOrElseTheLogo) {
    struct Case {
        const char* what;
        std::string name;
        bool photo;
        std::optional<std::vector<unsigned char>> bytes;
        bool logo;
        std::optional<Image> image;
    };
    // Absent bytes and an empty byte vector both leave the avatar without an image but still
    // choose the photo panel. Only a missing photo or an empty name leads to the logo, even when
    // the photo has bytes, as in the last case.
    const std::vector<Case> cases = {
        {"name and photo", "Ada Lovelace", true, std::vector<unsigned char>{7, 8, 9}, false,
         Image{{7, 8, 9}, QarnUnified::PhotoFileTypeEnum::JPEG, 128}},
        {"a photo without data", "Ada Lovelace", true, std::nullopt, false, std::nullopt},
        {"a photo of no bytes", "Ada Lovelace", true, std::vector<unsigned char>{}, false, std::nullopt},
        {"no photo", "Ada Lovelace", false, std::nullopt, true, std::nullopt},
        {"no name", "", true, std::vector<unsigned char>{1}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        contact->setDisplayName(c.name);
        if (c.photo) {
            SetPhoto(c.bytes, QarnUnified::PhotoFileTypeEnum::JPEG);
        } else {
            // The contact service is shared by the cases, so the photo of the case before has to
            // be removed explicitly.
            contact->setPhoto(quelvoutils::FileUtils::getLargeAvatar128Identifier(), nullptr);
        }
        // A new screen for each case keeps an earlier avatar image from showing up in a later one.
        Build();
        view->SetBusy();
        EXPECT_EQ(LogoShown(), c.logo) << c.what;
        EXPECT_EQ(Element(kAvatar).image, c.image) << c.what;
        // The name is checked only where the photo panel, which shows it, is in use.
        if (!c.logo) {
            EXPECT_EQ(Element(kNameText).text, L"Ada Lovelace") << c.what;
        }
    }
}

TEST_F(SpinnerScreenViewTest, TheStatusTextGoesToThePanelInUse) {
    contact->setDisplayName("Ada Lovelace");
    SetPhoto(std::vector<unsigned char>{1, 2}, QarnUnified::PhotoFileTypeEnum::JPEG);
    Build();
    // The contact data alone does not switch the panels; SetBusy makes the choice, and the status
    // text that follows goes to the chosen panel.
    view->SetBusy();
    controller->ShowProgressState(SIGNINGOUT);
    EXPECT_EQ(Element(kPhotoStatusText).text, L"Signing out...");
    EXPECT_EQ(Element(kLogoStatusText).text, L"");

    contact->setDisplayName("");
    // Needed for the change back to the logo, because the text set next is not empty and so would
    // not have the panel chosen again.
    view->SetBusy();
    controller->ShowProgressState(SIGNINGIN);
    EXPECT_TRUE(LogoShown());
    EXPECT_EQ(Element(kLogoStatusText).text, L"Signing in...");
    // The panel out of use keeps its old text: "Signing out..." stays here while the logo panel
    // says "Signing in...".
    EXPECT_EQ(Element(kPhotoStatusText).text, L"Signing out...");

    // An empty text has the photo or the logo chosen again before it is set.
    contact->setDisplayName("Ada Lovelace");
    // SIGNEDIN has no text, so this call alone switches to the photo panel without SetBusy; the
    // photo set at the start is still registered. The empty text then replaces "Signing out..."
    // there, and the logo panel keeps "Signing in...".
    controller->ShowProgressState(SIGNEDIN);
    EXPECT_FALSE(LogoShown());
    EXPECT_EQ(Element(kPhotoStatusText).text, L"");
    EXPECT_EQ(Element(kLogoStatusText).text, L"Signing in...");
}

TEST_F(SpinnerScreenViewTest, ShowingAndHidingAreLoggedAndShowingGivesTheFocus) {
    Build();
    view->HideWindow();
    // Reads the window's own style bit, so the check does not rest on what the view says of
    // itself.
    EXPECT_EQ(vexaGetStyle(view->m_hVexaWnd) & WS_VISIBLE, 0u);
    EXPECT_TRUE(Logged(L"SpinnerScreenView is invisible.", 6));
    view->ShowWindow();
    EXPECT_NE(vexaGetStyle(view->m_hVexaWnd) & WS_VISIBLE, 0u);
    // Showing must also move the session's focus to the view's window, not just make it visible.
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), view->m_hVexaWnd);
    EXPECT_TRUE(Logged(L"SpinnerScreenView is visible.", 6));
}

// Name and photo are set so that SetBusy would have something to display, which makes the missing
// window the only reason for nothing to happen.
TEST_F(SpinnerScreenViewTest, WithoutTheFramesWindowTheViewHasNoneAndEveryOperationDoesNothing) {
    contact->setDisplayName("Ada Lovelace");
    SetPhoto(std::vector<unsigned char>{1, 2}, QarnUnified::PhotoFileTypeEnum::JPEG);
    for (const std::shared_ptr<IVisualWindow>& parent : ParentsWithoutAWindow()) {
        const auto spinner = MakeSpinnerScreen(inputs);
        ASSERT_NE(spinner, nullptr);
        const std::shared_ptr<IView> windowless = spinner->GetView();
        // Initialize gives no error for such a parent; the view simply stays without a window, and
        // the calls below must cope with that.
        windowless->Initialize(parent);
        EXPECT_FALSE(windowless->HasWindow());
        windowless->SetBusy();
        spinner->ShowProgressState(SIGNINGIN);
        windowless->ShowWindow();
        windowless->HideWindow();
        windowless->Disable();
    }
    // The frame still has a single element, so none of the attempts added a window to it.
    EXPECT_EQ(OQ::sim::elements(frame->GetHandle()).size(), 1u);
}

TEST_F(SpinnerScreenViewTest, TheFactoryFunctionNeedsTheSystemServiceAndTheRuntimeOnly) {
    // A copy that is restored from inputs before each refusal, so that only one input is missing
    // at a time. The first call lacks both optional inputs together.
    ScreenInputs partial = inputs;
    partial.contact = nullptr;
    partial.resourceLoader = nullptr;
    EXPECT_NE(MakeSpinnerScreen(partial), nullptr);
    partial = inputs;
    partial.system = nullptr;
    EXPECT_EQ(MakeSpinnerScreen(partial), nullptr);
    partial = inputs;
    partial.runtime = nullptr;
    EXPECT_EQ(MakeSpinnerScreen(partial), nullptr);
}

}  // namespace
