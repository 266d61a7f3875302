// The single-sign-on screen's view, made inside the hub window's sign-in frame of the
// library's layout.

#include "signin/sso/ssosigninscreenview.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/sim.h"
#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "plugins/lanterra/signin/signinscreentest.h"
#include "qarn/sim.h"
#include "qarn/simcontactservice.h"
#include "recordingssoobserver.h"
#include "signin/sso/ssosigninscreen.h"
#include "signin/vexawindowhandle.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"
#include "win32/messages.h"

namespace {

using Calls = std::vector<std::wstring>;
using QarnUnified::sim::SimPhoto;

constexpr UINT kTemplate = 20772;
constexpr UINT kAvatar = 22061;
constexpr UINT kName = 22059;
constexpr UINT kBannerArea = 20729;
constexpr UINT kSignInButton = 20775;
constexpr UINT kResetLink = 21872;
// The banner's icon, whose picture tells the banner's kind, and its text.
constexpr UINT kBannerIcon = 20837;
constexpr UINT kBannerText = 27066;

// A parent of the right interface that is not a VexaWindowHandle, so the view can get no frame
// from it.
class OtherParent final : public IVisualWindow {};

class SSOSignInScreenViewTest : public SignInScreenTest {
protected:
    void SetUp() override {
        SignInScreenTest::SetUp();
        // Registered before Initialize, as the creation is reported during that call and would
        // otherwise be missed.
        AddObserverAs<ISSOSignInScreenViewOberver>(*m_view, m_observer);
    }

    void Initialize() {
        m_view->Initialize(std::make_shared<VexaWindowHandle>(m_frame));
        ASSERT_TRUE(m_view->HasWindow());
    }
    // Looked up below the frame by the template's id, so it needs nothing from the view and still
    // finds the window after the view is gone.
    HVEXAWND Window() const { return vexaGetDlgItem(m_frame, kTemplate); }
    HVEXAWND Control(UINT id) const { return vexaGetDlgItem(Window(), id); }
    static OQ::sim::ElementSnapshot Snapshot(HVEXAWND window) { return OQ::sim::elements(window).at(0); }
    bool Visible(UINT id) const { return (vexaGetStyle(Control(id)) & WS_VISIBLE) != 0; }
    // Keeps the lines with the prefix of the click traces, so that other logging does not upset
    // the counts.
    std::vector<host::sim::LogLine> TraceLines() const {
        std::vector<host::sim::LogLine> lines;
        for (const host::sim::LogLine& line : m_host.logLines()) {
            if (line.text.starts_with(L"[Quelvo]-[UI_ACTION]-")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    host::sim::SimHost m_host;
    // The view gets the address of m_host, so m_host has to stay declared before it: members are
    // destroyed in reverse order, and the host must outlive the view.
    std::shared_ptr<SSOSignInScreenView> m_view = SSOSignInScreenView::Create(
        std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr), nullptr, &m_host);
    std::shared_ptr<RecordingSSOObserver> m_observer = std::make_shared<RecordingSSOObserver>();
};

TEST_F(SSOSignInScreenViewTest, IsMadeInsideTheFrameFromItsTemplateAndTellsItsObservers) {
    EXPECT_FALSE(m_view->HasWindow());
    Initialize();
    const HVEXAWND window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(vexaGetParent(window), m_frame);
    EXPECT_TRUE(Snapshot(Control(kAvatar)).subclassed);
    EXPECT_EQ(vexaGetWindowText(Control(kSignInButton)), L"Sign In");
    EXPECT_EQ(vexaGetHint(vexaGetDlgItem(window, 22066)), L"Avatar");
    EXPECT_FALSE(Visible(kBannerArea));
    EXPECT_EQ(m_observer->reports, Calls{L"view created"});
}

TEST_F(SSOSignInScreenViewTest, TheResetLinkReadsTheSameWhateverTheFlag) {
    // The flag is given before the window exists and its opposite afterwards, so over the two
    // rounds both values go through both paths.
    for (const bool flag : {true, false}) {
        const auto view = SSOSignInScreenView::Create(
            std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr), nullptr, &m_host);
        view->UpdateResetLink(flag);  // before the window: remembered only
        view->Initialize(std::make_shared<VexaWindowHandle>(m_frame));
        HVEXAWND link = nullptr;
        // The first round's window stays in the frame after its view goes, so in the second round
        // two children have a reset link. The walk ends on the last child, the newest window,
        // where a plain lookup from the frame could find the old one.
        for (HVEXAWND child = vexaGetWindow(m_frame, 5); child != nullptr; child = vexaGetWindow(child, 2)) {
            link = vexaGetDlgItem(child, kResetLink);
        }
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(vexaGetWindowText(link), L"Reset Quelvo") << flag;
        // The text is emptied by hand so that the check after UpdateResetLink proves a fresh write
        // and not the text left from Initialize.
        vexaSendMessage(link, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        view->UpdateResetLink(!flag);
        EXPECT_EQ(vexaGetWindowText(link), L"Reset Quelvo") << flag;
    }
}

TEST_F(SSOSignInScreenViewTest, WithoutTheFramesHandleNoWindowIsMadeAndNothingHappens) {
    // Three ways to lack a frame: no parent, a handle around null, and a parent of another type.
    // The calls after the loop must then do nothing, with no focus moved, no report sent and no
    // child left in the frame.
    const std::vector<std::shared_ptr<IVisualWindow>> parents = {
        nullptr, std::make_shared<VexaWindowHandle>(nullptr), std::make_shared<OtherParent>()};
    for (const auto& parent : parents) {
        m_view->Initialize(parent);
        EXPECT_FALSE(m_view->HasWindow());
    }
    m_view->UpdateResetLink(true);
    m_view->ShowMessage(IMessageDisplay::Error, L"Failed");
    m_view->HideMessage();
    m_view->SetStatusText(L"Ada");
    m_view->SetImage(
        std::make_shared<SimPhoto>(std::vector<unsigned char>{1}, QarnUnified::PhotoFileTypeEnum::PNG));
    m_view->HideWindow();
    m_view->Enable();
    m_view->Disable();
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), nullptr);
    EXPECT_TRUE(m_observer->reports.empty());
    EXPECT_EQ(vexaGetWindow(m_frame, 5), nullptr);
}

TEST_F(SSOSignInScreenViewTest, ShowingGivesTheFocusAndTellsTheObserversHidingKeepsThePlace) {
    Initialize();
    m_observer->reports.clear();
    // Hidden first, so that the visible style after ShowWindow is a change and not the state the
    // window was made in.
    m_view->HideWindow();
    EXPECT_EQ(vexaGetStyle(Window()) & WS_VISIBLE, 0U);
    m_view->ShowWindow();
    EXPECT_NE(vexaGetStyle(Window()) & WS_VISIBLE, 0U);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), Window());
    EXPECT_EQ(m_observer->reports, Calls{L"displayed"});
    m_view->Disable();
    EXPECT_NE(vexaGetStyle(Window()) & WS_DISABLED, 0U);
    m_view->Enable();
    EXPECT_EQ(vexaGetStyle(Window()) & WS_DISABLED, 0U);
}

TEST_F(SSOSignInScreenViewTest, EachClickOfSignInOrTheResetLinkIsReportedAndTraced) {
    Initialize();
    m_observer->reports.clear();
    m_host.setMaxLogLevel(4);
    ASSERT_TRUE(OQ::sim::click(Control(kSignInButton)));
    ASSERT_TRUE(OQ::sim::click(Control(kSignInButton)));
    ASSERT_TRUE(OQ::sim::click(Control(kResetLink)));
    EXPECT_EQ(m_observer->reports, (Calls{L"sign in", L"sign in", L"reset"}));
    const auto lines = TraceLines();
    ASSERT_EQ(lines.size(), 3U);
    // The number in the line is the clicked control's id, kSignInButton here and kResetLink in the
    // third line.
    EXPECT_EQ(lines[0].text, L"[Quelvo]-[UI_ACTION]-[COMMAND]-[20775]-[SSO Sign in button clicked]");
    EXPECT_EQ(lines[0].method, "SSOSignInScreenView::OnSSOSigninBtnPressed");
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_NE(lines[0].sourceFile.find("ssosigninscreenview"), std::string::npos);
    EXPECT_EQ(lines[2].text, L"[Quelvo]-[UI_ACTION]-[COMMAND]-[21872]-[SSO reset button clicked]");
    EXPECT_EQ(lines[2].method, "SSOSignInScreenView::OnResetButtonPressed");
    // Without level 4 nothing is traced, and the click is still reported.
    m_host.setMaxLogLevel(3);
    ASSERT_TRUE(OQ::sim::click(Control(kSignInButton)));
    // The count stays at the three earlier traces, while the reports grow from 3 to 4.
    EXPECT_EQ(TraceLines().size(), 3U);
    EXPECT_EQ(m_observer->reports.size(), 4U);
}

TEST_F(SSOSignInScreenViewTest, TheBannersPressReachesTheObserversAsTheAdvancedSettings) {
    Initialize();
    m_observer->reports.clear();
    // The view takes the press through its own OnMessagePressed and passes it on as "manual
    // settings", not as "message pressed". The change matters, since the controller relays the
    // former report and drops the latter.
    m_view->OnMessagePressed();
    EXPECT_EQ(m_observer->reports, Calls{L"manual settings"});
}

TEST_F(SSOSignInScreenViewTest, EachMessageGetsAFreshBannerOfItsTypesKind) {
    struct Case {
        int type;
        UINT icon;  // 0: a kind without a look, which shows nothing
        std::wstring shown;
    };
    // The type's number follows "Error " in each text, so the types here are 0, 1 and 2. For type
    // 7 the area still becomes visible, but its banner has neither picture nor text, although
    // "Error 7" was passed.
    const std::vector<Case> cases = {
        {IMessageDisplay::Error, 22033, L"Error 0"},
        {IMessageDisplay::Alert, 22034, L"Error 1"},
        {IMessageDisplay::Information, 27063, L"Error 2"},
        {7, 0, L""},
    };
    Initialize();
    for (const Case& c : cases) {
        m_view->ShowMessage(c.type, L"Error " + std::to_wstring(c.type));
        EXPECT_TRUE(Visible(kBannerArea)) << c.type;
        const auto icon = Element(Control(kBannerArea), kBannerIcon);
        const auto text = Element(Control(kBannerArea), kBannerText);
        ASSERT_TRUE(icon && text) << c.type;
        EXPECT_EQ(icon->picture, c.icon) << c.type;
        EXPECT_EQ(text->text, c.shown) << c.type;
        // The banner before it went with its view: one banner inside the area.
        EXPECT_EQ(CountNumbered(Control(kBannerArea), kBannerIcon), 1U) << c.type;
    }
}

TEST_F(SSOSignInScreenViewTest, AViewNotOwnedByASharedPointerStillShowsItsMessages) {
    // Made on the stack, the view has no owning shared pointer, so it cannot hand out a weak
    // pointer to itself. Showing a message must not depend on one.
    SSOSignInScreenView view(std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr), &m_host);
    view.Initialize(std::make_shared<VexaWindowHandle>(m_frame));
    ASSERT_TRUE(view.HasWindow());
    view.ShowMessage(IMessageDisplay::Error, L"Sign-in failed");
    const auto text = Element(vexaGetDlgItem(view.m_hVexaWnd, kBannerArea), kBannerText);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, L"Sign-in failed");
}

TEST_F(SSOSignInScreenViewTest, SignInsTopMarginIsFourWithABannerAndAHundredAndSixWithout) {
    Initialize();
    const HVEXAWND button = Control(kSignInButton);
    // The second value is the top margin; the fractions make the rewriting visible. Showing a
    // banner sets the top to 4 and cuts the other three to whole numbers, so 3.75 becomes 3, not
    // 4. Hiding it puts 106 back, but not the lost fractions.
    std::array<float, 4> margins = {12.5F, 106, 3.75F, 9.5F};
    vexaSendMessage(button, VEXAM_SETMARGINS, 0, reinterpret_cast<LPARAM>(margins.data()));
    m_view->ShowMessage(IMessageDisplay::Error, L"Sign-in failed");
    EXPECT_EQ(Snapshot(button).margins, (std::array<float, 4>{12, 4, 3, 9}));
    m_view->HideMessage();
    EXPECT_FALSE(Visible(kBannerArea));
    EXPECT_EQ(Snapshot(button).margins, (std::array<float, 4>{12, 106, 3, 9}));
    // Hiding again with no banner shown changes nothing: the top goes to 106 itself and is not
    // raised by a difference.
    m_view->HideMessage();
    EXPECT_EQ(Snapshot(button).margins, (std::array<float, 4>{12, 106, 3, 9}));
}

TEST_F(SSOSignInScreenViewTest, TheNameIsSetAndThePhotoGoesIntoTheAvatarOnlyWithBytes) {
    Initialize();
    m_view->SetStatusText(L"Ada Lovelace");
    EXPECT_EQ(vexaGetWindowText(Control(kName)), L"Ada Lovelace");
    m_view->SetImage(std::make_shared<SimPhoto>(std::vector<unsigned char>{7, 8, 9},
                                                QarnUnified::PhotoFileTypeEnum::JPEG));
    const OQ::sim::ElementSnapshot::Image shown{{7, 8, 9}, QarnUnified::PhotoFileTypeEnum::JPEG, 128};
    EXPECT_EQ(Snapshot(Control(kAvatar)).image, shown);
    // A photo without bytes, or with none fetched, leaves the avatar as it is.
    m_view->SetImage(
        std::make_shared<SimPhoto>(std::vector<unsigned char>{}, QarnUnified::PhotoFileTypeEnum::PNG));
    m_view->SetImage(std::make_shared<SimPhoto>(std::nullopt, QarnUnified::PhotoFileTypeEnum::PNG));
    m_view->SetImage(nullptr);
    EXPECT_EQ(Snapshot(Control(kAvatar)).image, shown);
    // An empty name, unlike a photo without bytes, is applied and clears the old one.
    m_view->SetStatusText(L"");
    EXPECT_EQ(vexaGetWindowText(Control(kName)), L"");
}

TEST_F(SSOSignInScreenViewTest, AGoneViewNoLongerHearsItsWindow) {
    Initialize();
    m_observer->reports.clear();
    const HVEXAWND button = Control(kSignInButton);
    // The window belongs to the frame and outlives the view. The view must therefore undo its
    // subclassing of the window and of the avatar as it goes, or a later message would run into a
    // destroyed object. The click below still succeeds; it has no one left to report to.
    m_view.reset();
    EXPECT_FALSE(Snapshot(Window()).subclassed);
    EXPECT_FALSE(Snapshot(Control(kAvatar)).subclassed);
    ASSERT_TRUE(OQ::sim::click(button));
    EXPECT_TRUE(m_observer->reports.empty());
}

TEST_F(SSOSignInScreenViewTest, TheFactoryFunctionJoinsTheViewAndItsController) {
    const auto contact = std::make_shared<QarnUnified::sim::SimContactService>();
    contact->setDisplayName("Ada Lovelace");
    ScreenInputs inputs;
    inputs.runtime = &m_host;
    inputs.config = std::make_shared<QarnUnified::sim::SimConfigService>();
    inputs.contact = contact;
    inputs.resourceLoader = std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
    const auto screen = MakeSSOSignInScreen(inputs);
    ASSERT_NE(screen, nullptr);
    const auto view = std::dynamic_pointer_cast<SSOSignInScreenView>(screen->GetView());
    ASSERT_NE(view, nullptr);
    const auto lifecycle = std::make_shared<RecordingSSOObserver>();
    // Registered with the controller, not with the view, so a report that arrives here has passed
    // through both.
    AddObserverAs<IAuthenticationScreenControllerObserver>(*screen, lifecycle);
    view->Initialize(std::make_shared<VexaWindowHandle>(m_frame));
    // Showing the view tells the controller, which fetches the name from the contact service and
    // sets it on the view, and then passes "displayed" on. "view created" is missing from the
    // reports because the controller does not relay it.
    view->ShowWindow();
    EXPECT_EQ(vexaGetWindowText(vexaGetDlgItem(view->m_hVexaWnd, kName)), L"Ada Lovelace");
    ASSERT_TRUE(OQ::sim::click(vexaGetDlgItem(view->m_hVexaWnd, kSignInButton)));
    EXPECT_EQ(lifecycle->reports, (Calls{L"displayed", L"sign in"}));

    // The contact service is optional, and without it the screen is still made, with name and
    // avatar left unfilled. Without a resource loader there is no screen.
    inputs.contact.reset();
    EXPECT_NE(MakeSSOSignInScreen(inputs), nullptr);
    inputs.resourceLoader.reset();
    EXPECT_EQ(MakeSSOSignInScreen(inputs), nullptr);
}

}  // namespace
