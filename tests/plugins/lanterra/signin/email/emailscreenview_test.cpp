// The e-mail address screen's view in the hub window's sign-in frame, with a recording
// observer in place of its controller, and the screen as its factory function builds it.

#include "signin/email/emailscreenview.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "plugins/lanterra/signin/prompttest.h"
#include "signin/email/emailscreens.h"
#include "signin/email/iemailscreencontrolleroberver.h"
#include "signin/email/iemailscreenviewoberver.h"
#include "text/lifecycleresourceloader.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

using Reports = std::vector<std::wstring>;

// Stands in for the controller, so nothing answers the reports: where a test needs Continue
// enabled it has to do that itself.
class RecordingViewObserver final : public IEmailScreenViewOberver {
public:
    void OnMessagePressed() override { reports.push_back(L"banner"); }
    void OnViewCreated() override { reports.push_back(L"created"); }
    void OnEmailEnteredPressed(const std::wstring& text) override { reports.push_back(L"entered:" + text); }
    void OnEmailTextChanged(const std::wstring& text) override { reports.push_back(L"changed:" + text); }
    void OnAdvancedSettingsPressed() override { reports.push_back(L"advanced"); }
    Reports reports;
};

class EmailScreenViewTest : public prompttest::PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        ShowWindow(frameWindow, SW_SHOW);
        // Attached before any test calls Initialize, as the "created" report is sent during that
        // call and would otherwise be missed.
        AddObserverAs<IEmailScreenViewOberver>(*m_view, m_observer);
    }
    // The element of the screen's window with that number.
    OQ::sim::ElementSnapshot Element(UINT number) const {
        // Reads a fresh snapshot of the window at each call, so a result kept from an earlier call
        // does not follow later changes.
        for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(m_view->m_hVexaWnd)) {
            if (element.number == number) {
                return element;
            }
        }
        // Records a failure and goes on with an empty snapshot, because an ASSERT cannot be used
        // in a function that returns a value.
        ADD_FAILURE() << "no element " << number;
        return {};
    }
    HVEXAWND Item(int id) const { return vexaGetDlgItem(m_view->m_hVexaWnd, id); }
    Reports Take() { return std::exchange(m_observer->reports, {}); }

    std::shared_ptr<EmailScreenView> m_view = std::make_shared<EmailScreenView>();
    std::shared_ptr<RecordingViewObserver> m_observer = std::make_shared<RecordingViewObserver>();
};

TEST_F(EmailScreenViewTest, TheWindowIsMadeInTheFrameWithTheLinkTextTheEditsLookAndContinueDisabled) {
    EXPECT_FALSE(m_view->HasWindow());
    m_view->Initialize(frame);
    ASSERT_TRUE(m_view->HasWindow());
    EXPECT_EQ(Take(), Reports{L"created"});
    EXPECT_EQ(vexaGetDlgCtrlObjectID(m_view->m_hVexaWnd), 20538u);
    EXPECT_EQ(vexaGetParent(m_view->m_hVexaWnd), frame->GetHandle());
    const OQ::sim::ElementSnapshot edit = Element(20544);
    // Masked, because the style word holds other bits that are of no interest here.
    EXPECT_EQ(edit.style & ES_CENTER, ES_CENTER);
    EXPECT_EQ(edit.frameWidth, 3);
    EXPECT_EQ(edit.frameColor, 0xFF808080u);
    EXPECT_EQ(Element(21877).textId, 212u);
    EXPECT_EQ(Element(21877).text, L"Advanced settings");
    // Continue starts disabled to match the empty edit; the first text typed enables it through
    // the controller.
    EXPECT_FALSE(Element(20543).enabled);
    // Areas 22386 and 22160 take turns: the first holds Continue, the second the progress row. A
    // new screen starts out ready, not busy.
    EXPECT_TRUE(Element(22386).visible);
    EXPECT_FALSE(Element(22160).visible);
}

TEST_F(EmailScreenViewTest, AParentThatIsNotTheSignInFrameGivesNoWindow) {
    // Three kinds of unusable parent follow: an object of another class, the right class with a
    // null handle, and no object at all.
    class OtherParent final : public IVisualWindow {};
    m_view->Initialize(std::make_shared<OtherParent>());
    m_view->Initialize(std::make_shared<VexaWindowHandle>(nullptr));
    m_view->Initialize(nullptr);
    EXPECT_FALSE(m_view->HasWindow());
    EXPECT_TRUE(Take().empty());
    // Nothing is checked after these calls: the test passes if they return without a window to
    // work on.
    m_view->SetBusy();
    m_view->SetEmailAddress(L"ada@example.com");
    m_view->ShowWindow();
}

TEST_F(EmailScreenViewTest, TheUsersTypingEnterContinueAndTheLinkAreReportedWithTheEditsText) {
    m_view->Initialize(frame);
    Take();
    // The whole text goes in at once, so there is one change report with the full text and not one
    // for each character.
    ASSERT_TRUE(OQ::sim::typeText(Item(20544), L"a b@c"));
    EXPECT_EQ(Take(), Reports{L"changed:a b@c"});
    // The button starts disabled and a disabled button takes no click; with no controller
    // attached, the test enables it.
    m_view->EnableContinue(true);
    ASSERT_TRUE(OQ::sim::click(Item(20543)));
    // A dialog gets IDOK when the user presses Enter, so this has to report the same as the click
    // on Continue.
    vexaSendMessage(m_view->m_hVexaWnd, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(OQ::sim::click(Item(21877)));
    EXPECT_EQ(Take(), (Reports{L"entered:a b@c", L"entered:a b@c", L"advanced"}));
    // A command number the view does not know must give 0 and no report.
    EXPECT_EQ(vexaSendMessage(m_view->m_hVexaWnd, WM_COMMAND, 35773, 0), 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EmailScreenViewTest, BusyShowsTheProgressRowInPlaceOfContinueAndReadyTheReverse) {
    m_view->Initialize(frame);
    // Set while the row is still hidden; the text must be there once SetBusy brings the row into
    // view.
    m_view->SetStatusText(L"Finding services...");
    m_view->SetBusy();
    EXPECT_FALSE(Element(22386).visible);
    EXPECT_TRUE(Element(22160).visible);
    EXPECT_TRUE(Element(21881).visible);
    EXPECT_EQ(Element(21881).text, L"Finding services...");
    // The status text 21881 goes out of sight together with its row, so no old progress text is
    // left beside Continue.
    m_view->SetReady();
    EXPECT_TRUE(Element(22386).visible);
    EXPECT_FALSE(Element(22160).visible);
    EXPECT_FALSE(Element(21881).visible);
}

TEST_F(EmailScreenViewTest, TheAddressGoesIntoTheEditAndTheFocusToContinueUnlessItsAreaIsDisabled) {
    m_view->Initialize(frame);
    Take();
    m_view->SetEmailAddress(L"ada@example.com");
    EXPECT_EQ(Element(20544).text, L"ada@example.com");
    // An address put in by code is reported like typed text. In the built screen this is what lets
    // the controller enable Continue for a filled-in address.
    EXPECT_EQ(Take(), Reports{L"changed:ada@example.com"});
    OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
    EXPECT_EQ(app->GetFocus(), Item(20543));
    // It is the area around the button that is disabled here, not the button, since the choice of
    // focus depends on that area.
    vexaEnableWindow(Item(22386), FALSE);
    m_view->SetEmailAddress(L"");
    EXPECT_EQ(app->GetFocus(), Item(20544));
}

TEST_F(EmailScreenViewTest, ThePromptIsTheEditsHint) {
    m_view->Initialize(frame);
    // Until a prompt is set, the edit shows the hint it was made with; a configured one replaces
    // it.
    EXPECT_EQ(Element(20544).hint, L"name@example.com");
    m_view->SetPrompt(L"you@corp.example");
    EXPECT_EQ(Element(20544).hint, L"you@corp.example");
}

TEST_F(EmailScreenViewTest, AViewThatIsGoneTakesNoMoreMessagesOfItsWindow) {
    m_view->Initialize(frame);
    // Fetched while the view exists, because Item goes through m_view, which is null after the
    // reset.
    const HVEXAWND edit = Item(20544);
    const HVEXAWND link = Item(21877);
    Take();
    m_view.reset();
    // The window outlives its view and still takes the input, so both calls succeed. The view must
    // have cut its tie to the window when it went, or a message would reach a destroyed object.
    EXPECT_TRUE(OQ::sim::typeText(edit, L"ada@example.com"));
    EXPECT_TRUE(OQ::sim::click(link));
    EXPECT_TRUE(Take().empty());
}

// The banner's window (template 20830) with its icon (20837) and text (27066).
TEST_F(EmailScreenViewTest, EachMessageGetsOneNewBannerInTheBannerAreaAndInformationNoLook) {
    m_view->Initialize(frame);
    // Type 2 is information, which this screen does not show: its banner is made all the same, but
    // gets no icon and no text.
    const struct {
        int type;
        UINT icon;
        const wchar_t* text;
    } cases[] = {{0, 22033, L"message"}, {1, 22034, L"message"}, {2, 0, L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The same view shows one message after another, so the count stays at 1 only if each new
        // banner replaces the one before.
        m_view->ShowMessage(c.type, L"message");
        std::size_t banners = 0;
        // Counts inside the banner area 20712 alone, which also proves that the banner was made
        // there.
        for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(Item(20712))) {
            banners += element.number == 20830 ? 1 : 0;
        }
        EXPECT_EQ(banners, 1u);
        EXPECT_EQ(Element(20837).picture, c.icon);
        EXPECT_EQ(Element(27066).text, c.text);
    }
    // The loop ended on a banner without a look, so an error is shown again before hiding is
    // tested.
    m_view->ShowMessage(0, L"message");
    EXPECT_TRUE(Element(20830).visible);
    m_view->HideMessage();
    // The banner is hidden, not removed: if it were gone, Element would record a failure here.
    EXPECT_FALSE(Element(20830).visible);
}

// The screen as the life-cycle controller's factory builds it: typing enables Continue,
// deleting disables it, a refused address gets the error banner, and an accepted one and
// the link reach the controller's observer.
class RecordingControllerObserver final : public IEmailScreenControllerOberver {
public:
    // The advanced settings link arrives through this method, as the controller reports it as a
    // banner press.
    void OnMessagePressed() override { reports.push_back(L"advanced settings"); }
    void OnEmailEntered(const std::wstring& address) override { reports.push_back(L"entered:" + address); }
    Reports reports;
};

TEST_F(EmailScreenViewTest, TheBuiltScreenFollowsTheEditAndReportsTheAddressAndTheLink) {
    // The fixture's inputs come without a loader, and the factory gives null until there is one.
    inputs.resourceLoader = std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
    const std::shared_ptr<IEmailScreenController> controller = MakeEmailScreen(inputs);
    ASSERT_NE(controller, nullptr);
    const auto observer = std::make_shared<RecordingControllerObserver>();
    AddObserverAs<IEmailScreenControllerOberver>(*controller, observer);
    const auto view = std::dynamic_pointer_cast<EmailScreenView>(controller->GetView());
    ASSERT_NE(view, nullptr);
    view->Initialize(frame);
    const HVEXAWND edit = vexaGetDlgItem(view->m_hVexaWnd, 20544);
    const HVEXAWND button = vexaGetDlgItem(view->m_hVexaWnd, 20543);
    ASSERT_TRUE(OQ::sim::typeText(edit, L"a"));
    EXPECT_TRUE((vexaGetStyle(button) & WS_DISABLED) == 0);
    // typeText replaces what the edit holds, so an empty text clears it and the controller turns
    // Continue off again.
    ASSERT_TRUE(OQ::sim::typeText(edit, L""));
    EXPECT_FALSE((vexaGetStyle(button) & WS_DISABLED) == 0);
    // A click on a disabled button has to fail; this shows that the state really blocks the user.
    EXPECT_FALSE(OQ::sim::click(button));
    // Has no '@', so it is enough to enable Continue but is refused when entered.
    ASSERT_TRUE(OQ::sim::typeText(edit, L"ada.example.com"));
    ASSERT_TRUE(OQ::sim::click(button));
    EXPECT_EQ(vexaGetWindowText(vexaGetDlgItem(view->m_hVexaWnd, 27066)),
              L"Format not correct. Use name@example.com");
    // The refused entry stays in the edit, so the user can correct it instead of typing it again.
    EXPECT_EQ(vexaGetWindowText(edit), L"ada.example.com");
    ASSERT_TRUE(OQ::sim::typeText(edit, L"ada@example.com"));
    ASSERT_TRUE(OQ::sim::click(button));
    ASSERT_TRUE(OQ::sim::click(vexaGetDlgItem(view->m_hVexaWnd, 21877)));
    // Two reports for three clicks that went through: the refused address was answered by the
    // banner and did not get as far as the observer.
    EXPECT_EQ(observer->reports, (Reports{L"entered:ada@example.com", L"advanced settings"}));
}

TEST_F(EmailScreenViewTest, TheScreenIsNotBuiltWithoutItsInputs) {
    EXPECT_EQ(MakeEmailScreen(inputs), nullptr);  // no resource loader
}

}  // namespace
