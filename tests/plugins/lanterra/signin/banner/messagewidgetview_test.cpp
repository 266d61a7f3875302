// The message banner's window inside a host control of the hub window's layout: made
// from its template over the host, the look and text of each kind through its
// controller, one banner window at a time, and the screen reader's error box.

#include <gtest/gtest.h>

#include <memory>

#include "plugins/lanterra/signin/signinscreentest.h"
#include "pluginutils/processutils.h"
#include "signin/banner/messagewidget.h"
#include "signin/banner/messagewidgetview.h"

namespace {

constexpr UINT kBannerTemplate = 20830;
constexpr UINT kFrame = 20838;
constexpr UINT kIcon = 20837;
constexpr UINT kText = 27066;

// The view takes a plain function pointer, which cannot carry state, so the answer sits in a
// global that a test sets.
bool g_screenReaderFlag = false;
bool ScreenReaderFlag() { return g_screenReaderFlag; }

class MessageWidgetViewTest : public SignInScreenTest {
protected:
    void SetUp() override {
        SignInScreenTest::SetUp();
        // The global outlives a test, so it is put back here; otherwise a test that sets it would
        // change the ones run after it.
        g_screenReaderFlag = false;
    }
    std::shared_ptr<MessageWidgetView> MakeBanner() {
        auto view = std::make_shared<MessageWidgetView>(&ScreenReaderFlag);
        // An EXPECT, since the ASSERT macros return without a value and so do not compile in a
        // function that returns one.
        EXPECT_TRUE(view->Create(m_frame));
        return view;
    }
};

TEST_F(MessageWidgetViewTest, TheBannerCoversItsHostControl) {
    const auto view = MakeBanner();
    ASSERT_NE(view->BannerWindow(), nullptr);
    EXPECT_EQ(vexaGetParent(view->BannerWindow()), m_frame);
    // The banner's window carries its template's number as its object ID, which is how the other
    // tests find and count it.
    EXPECT_EQ(vexaGetDlgCtrlObjectID(view->BannerWindow()), kBannerTemplate);
    VEXARECTF host{};
    VEXARECTF banner{};
    vexaGetWindowRect(m_frame, &host);
    vexaGetWindowRect(view->BannerWindow(), &banner);
    EXPECT_EQ(banner.left, host.left);
    EXPECT_EQ(banner.top, host.top);
    EXPECT_EQ(banner.right, host.right);
    EXPECT_EQ(banner.bottom, host.bottom);
}

TEST_F(MessageWidgetViewTest, EachKindGivesItsIconBackgroundColourAndText) {
    struct Case {
        IMessageWidget::MessageType kind;
        UINT icon;        // 0: as the template draws it
        UINT background;  // 0: as the template draws it
        int colourIndex;  // -1: none set
        std::wstring text;
    };
    // The cases with 0, -1 and an empty text are the kinds without a look: None and the value 4,
    // which the cast lets through. For them the window must stay as the template made it.
    const Case cases[] = {
        {IMessageWidget::None, 0, 0, -1, L""},
        {IMessageWidget::Alert, 22034, 27068, 66, L"message"},
        {IMessageWidget::Error, 22033, 22036, 64, L"message"},
        {IMessageWidget::Info, 27063, 27064, 65, L"message"},
        {static_cast<IMessageWidget::MessageType>(4), 0, 0, -1, L""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        const auto view = MakeBanner();
        const HVEXAWND banner = view->BannerWindow();
        // Read before the message, so that a kind without a look is compared with what the
        // template drew and not with a fixed number.
        const auto before = Element(banner, kIcon);
        ASSERT_TRUE(before);
        // The controller is not kept; the checks below read the window itself, which belongs to
        // the view.
        MessageWidget::Create(view)->ShowMessage(test.kind, L"message", L"second");
        const auto icon = Element(banner, kIcon);
        const auto frame = Element(banner, kFrame);
        const auto text = Element(banner, kText);
        ASSERT_TRUE(icon && frame && text);
        EXPECT_EQ(icon->picture, test.icon != 0 ? test.icon : before->picture);
        // For kinds without a look the background is left unchecked, as 0 here means no expected
        // number.
        if (test.background != 0) {
            EXPECT_EQ(frame->picture, test.background);
        }
        EXPECT_EQ(text->text, test.text);
        if (test.colourIndex < 0) {
            EXPECT_TRUE(text->textColors.empty());
        } else {
            // Checked with an ASSERT because at(0) throws when no colour was set for key 0.
            ASSERT_EQ(text->textColors.count(0), 1u);
            EXPECT_EQ(text->textColors.at(0) & 0xFFFF, static_cast<DWORD>(test.colourIndex));
        }
    }
}

TEST_F(MessageWidgetViewTest, ShowingAnnouncesTheTextTheControlHoldsOnlyWithTheFlag) {
    // With a screen reader running from the start, the flag alone decides below whether the box
    // appears.
    pluginutils::sim::setScreenReaderRunning(true);
    const auto view = MakeBanner();
    view->SetText(L"first");
    view->Show();
    EXPECT_TRUE(Element(view->BannerWindow(), kBannerTemplate)->visible);
    EXPECT_FALSE(pluginutils::sim::signInErrorBox());

    // The flag changes after the view was made, so the view has to ask the function at each Show
    // and not keep the answer from its construction.
    g_screenReaderFlag = true;
    view->SetText(L"as shown now");
    view->Show();
    // The box holds the text set last, "as shown now", and not "first" from the earlier showing.
    EXPECT_EQ(pluginutils::sim::signInErrorBox(), L"as shown now");

    // Hiding has two effects to check: the window goes out of sight and the error box closes.
    view->Hide();
    EXPECT_FALSE(Element(view->BannerWindow(), kBannerTemplate)->visible);
    EXPECT_FALSE(pluginutils::sim::signInErrorBox());
}

TEST_F(MessageWidgetViewTest, WithoutAHostNothingIsMadeButHidingStillClosesTheBox) {
    pluginutils::sim::setScreenReaderRunning(true);
    // The box is opened without the view, so closing it cannot depend on the view having shown it,
    // nor on there being a window.
    pluginutils::ProcessUtils::createJawsErrorMessageBoxSignin(L"left open");
    auto view = std::make_shared<MessageWidgetView>(&ScreenReaderFlag);
    EXPECT_FALSE(view->Create(nullptr));
    EXPECT_EQ(view->BannerWindow(), nullptr);
    // Without a window the look and text have nowhere to go; this must pass through the view's
    // setters without a crash.
    MessageWidget::Create(view)->ShowMessage(IMessageWidget::Error, L"message", L"");
    view->Hide();
    EXPECT_FALSE(pluginutils::sim::signInErrorBox());
}

TEST_F(MessageWidgetViewTest, TheWindowGoesWithTheView) {
    auto view = MakeBanner();
    // The count of 1 shows that the search does find the banner, which gives the 0 after the reset
    // its meaning.
    EXPECT_EQ(CountNumbered(m_frame, kBannerTemplate), 1u);
    view.reset();
    EXPECT_EQ(CountNumbered(m_frame, kBannerTemplate), 0u);
}

}  // namespace
