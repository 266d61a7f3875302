// The network-wait screen as the life-cycle controller builds it: its window in the
// sign-in frame, the user's name and picture when the framework is idle, and Cancel.

#include "signin/networkwait/networkscreenview.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/lanterra/signin/waitingscreentest.h"
#include "signin/networkwait/inetworkscreencontrolleroberver.h"
#include "signin/networkwait/waitingscreens.h"
#include "win32/messages.h"

namespace {

using Image = OQ::sim::ElementSnapshot::Image;

// The tests look up the elements of the view's window by these numbers, so they must match those
// used in the layout.
constexpr UINT kNameText = 22217;
constexpr UINT kAvatar = 22219;
constexpr UINT kWaitingText = 20798;
constexpr UINT kCancelButton = 20800;

class RecordingObserver final : public INetworkScreenControllerOberver {
public:
    void OnCancelConnect() override { reports.push_back("cancel"); }
    void OnNetworkAvailable() override { reports.push_back("available"); }
    void OnNoNetworkAvailable() override { reports.push_back("none"); }
    std::vector<std::string> reports;
};

// The parts the screen is made from, such as inputs, frame and contact, come from the base
// fixture. A test may change the contact's data after Build, because the view is filled only by
// SetReady.
class NetworkScreenViewTest : public waitingscreentest::WaitingScreenTest {
protected:
    // The screen as the factory function makes it, observed by the recorder, its window
    // made in the frame.
    void Build() {
        controller = MakeNetworkScreen(inputs);
        ASSERT_NE(controller, nullptr);
        AddObserverAs<INetworkScreenControllerOberver>(*controller, observer);
        // GetView gives the general interface; the tests need the concrete view to reach its
        // window handle. The controller keeps its own reference, so both are held for the test.
        view = std::dynamic_pointer_cast<NetworkScreenView>(controller->GetView());
        ASSERT_NE(view, nullptr);
        view->Initialize(frame);
        ASSERT_TRUE(view->HasWindow());
    }
    // Narrows the base class's lookup to this view's window, so Build must have run first.
    OQ::sim::ElementSnapshot Element(UINT number) const {
        return WaitingScreenTest::Element(view->m_hVexaWnd, number);
    }

    std::shared_ptr<INetworkScreenController> controller;
    std::shared_ptr<NetworkScreenView> view;
    std::shared_ptr<RecordingObserver> observer = std::make_shared<RecordingObserver>();
};

TEST_F(NetworkScreenViewTest, TheWindowIsMadeInTheFrameWithTheLayoutsTexts) {
    Build();
    EXPECT_EQ(vexaGetParent(view->m_hVexaWnd), frame->GetHandle());
    EXPECT_EQ(vexaGetDlgCtrlObjectID(view->m_hVexaWnd), 20794u);
    EXPECT_EQ(Element(kWaitingText).text, L"Waiting for network...");
    EXPECT_EQ(Element(kCancelButton).text, L"Cancel");
    // The name stays empty until the view is ready, even though the window already exists.
    EXPECT_EQ(Element(kNameText).text, L"");
    EXPECT_TRUE(Element(kAvatar).subclassed);
}

TEST_F(NetworkScreenViewTest, TheCancelButtonsCommandCancelsWhateverItsNoticeAndNoOtherDoes) {
    Build();
    ASSERT_TRUE(OQ::sim::click(vexaGetDlgItem(view->m_hVexaWnd, kCancelButton)));
    EXPECT_EQ(observer->reports, std::vector<std::string>{"cancel"});
    struct Case {
        UINT message;
        WPARAM wParam;
        std::vector<std::string> reports;
    };
    // Sent directly to the window to separate the parts of the message. The low word names the
    // element and must be the Cancel button; the high word is the notice and does not matter, so 5
    // cancels as well. A click notice from the text does nothing, nor does the button's number in
    // a message other than WM_COMMAND.
    const std::vector<Case> cases = {
        {WM_COMMAND, MAKEWPARAM(kCancelButton, 5), {"cancel"}},
        {WM_COMMAND, MAKEWPARAM(kWaitingText, BN_CLICKED), {}},
        {WM_USER, MAKEWPARAM(kCancelButton, BN_CLICKED), {}},
    };
    for (const Case& c : cases) {
        observer->reports.clear();
        vexaSendMessage(view->m_hVexaWnd, c.message, c.wParam, 0);
        EXPECT_EQ(observer->reports, c.reports) << c.message << " " << c.wParam;
    }
}

TEST_F(NetworkScreenViewTest, TheReadyScreenShowsTheNameOrWelcomeAndOnlyAPhotoWithData) {
    Build();
    contact->setDisplayName("Ada Lovelace");
    SetPhoto(std::vector<unsigned char>{4, 5, 6}, QarnUnified::PhotoFileTypeEnum::PNG);
    view->SetReady();
    EXPECT_EQ(Element(kNameText).text, L"Ada Lovelace");
    // Compared as a whole: the bytes, the file type and the size of 128 must all match.
    const Image shown{{4, 5, 6}, QarnUnified::PhotoFileTypeEnum::PNG, 128};
    EXPECT_EQ(Element(kAvatar).image, shown);

    struct Case {
        const char* what;
        std::optional<std::vector<unsigned char>> bytes;
    };
    // A photo without data and one with an empty byte list are different inputs with the same
    // result: the avatar keeps the picture with bytes 4, 5, 6 set above, while the name still
    // changes to "Welcome!". A photo that cannot be shown therefore does not stop the rest of the
    // update.
    const std::vector<Case> unchanged = {{"no data", std::nullopt},
                                         {"no bytes", std::vector<unsigned char>{}}};
    contact->setDisplayName("");
    for (const Case& c : unchanged) {
        SetPhoto(c.bytes, QarnUnified::PhotoFileTypeEnum::PNG);
        view->SetReady();
        EXPECT_EQ(Element(kNameText).text, L"Welcome!") << c.what;
        EXPECT_EQ(Element(kAvatar).image, shown) << c.what;
    }
}

TEST_F(NetworkScreenViewTest, WithoutTheFramesWindowTheViewHasNoneAndEveryOperationDoesNothing) {
    contact->setDisplayName("Ada Lovelace");
    SetPhoto(std::vector<unsigned char>{1}, QarnUnified::PhotoFileTypeEnum::PNG);
    // Each parent gets a new screen, so one failed Initialize cannot affect the next. The calls
    // that follow must all return without a window to work on, although a name and a photo are
    // there to be shown.
    for (const std::shared_ptr<IVisualWindow>& parent : ParentsWithoutAWindow()) {
        const auto screen = MakeNetworkScreen(inputs);
        ASSERT_NE(screen, nullptr);
        const std::shared_ptr<IView> windowless = screen->GetView();
        windowless->Initialize(parent);
        EXPECT_FALSE(windowless->HasWindow());
        windowless->SetReady();
        windowless->ShowWindow();
        windowless->HideWindow();
        windowless->Enable();
    }
    // Counts in the real frame: a view given a parent without a window must not have placed one
    // there instead.
    EXPECT_EQ(OQ::sim::elements(frame->GetHandle()).size(), 1u);
}

TEST_F(NetworkScreenViewTest, TheFactoryFunctionNeedsEveryInputButTheResourceLoader) {
    struct Case {
        const char* missing;
        // The lambdas capture nothing and so convert to plain function pointers.
        void (*clear)(ScreenInputs&);
    };
    const std::vector<Case> cases = {
        {"system",
         [](ScreenInputs& in) {
             in.system = nullptr;
         }},
        {"contact",
         [](ScreenInputs& in) {
             in.contact = nullptr;
         }},
        {"config",
         [](ScreenInputs& in) {
             in.config = nullptr;
         }},
        {"runtime",
         [](ScreenInputs& in) {
             in.runtime = nullptr;
         }},
    };
    ScreenInputs withoutLoader = inputs;
    withoutLoader.resourceLoader = nullptr;
    EXPECT_NE(MakeNetworkScreen(withoutLoader), nullptr);
    for (const Case& c : cases) {
        // A new copy for each row leaves exactly one input missing, so a null result can be put
        // down to that input.
        ScreenInputs partial = inputs;
        c.clear(partial);
        EXPECT_EQ(MakeNetworkScreen(partial), nullptr) << c.missing;
    }
}

}  // namespace
