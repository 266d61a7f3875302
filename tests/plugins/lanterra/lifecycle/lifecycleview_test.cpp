// The life-cycle view switches the screens of the sign-in frame, hands messages and
// looks to the one shown, and asks the hub window for room and for the room back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakescreens.h"
#include "lifecycle/ilifecycleviewobserver.h"
#include "lifecycle/lifecycleview.h"
#include "oq/sim.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "win32/window.h"

namespace lifecycletest {
namespace {

// The tests drive the view through its public methods and through requests that a fake screen
// passes to its observers. Fake screens and this host write to one shared journal, so a comparison
// also checks the order between what a screen is told and what the host hears. A test prepares its
// state, empties the journal with Take, performs the step in question and compares what that step
// left. Changes of the frame are kept by the simulation instead, so Take does not reset their
// count.
class RecordingHost final : public ILifecycleViewObserver {
public:
    explicit RecordingHost(Journal journal) : m_journal(std::move(journal)) {}
    void OnViewSizeChanged(int width, int height) override {
        m_journal->push_back("host.OnViewSizeChanged(" + std::to_string(width) + ", " +
                             std::to_string(height) + ")");
    }
    void OnViewSizeRestored() override { m_journal->push_back("host.OnViewSizeRestored"); }

private:
    Journal m_journal;
};

class LifecycleViewTest : public SimDesktopTest {
protected:
    // The base sets up the simulated desktop before a window is made on it. The view must exist
    // before the host can register, hence the assertion that ends the set-up on null.
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_frame = OQ::sim::createWindow(m_windows.Create(0, 0, 380, 635));
        m_view = LifecycleView::Create(std::make_shared<VexaWindowHandle>(m_frame));
        ASSERT_NE(m_view, nullptr);
        AddObserverAs<ILifecycleViewObserver>(*m_view, m_host);
    }

    // Gives a new object on each call; the name only prefixes its journal entries, so two screens
    // of one name are still two different screens to the view.
    std::shared_ptr<FakeView> Screen(const std::string& name) {
        return std::make_shared<FakeView>(m_journal, name);
    }
    // Empties the shared vector in place and keeps the pointer, so the host and the screens go on
    // writing to the same journal.
    std::vector<std::string> Take() { return std::exchange(*m_journal, {}); }
    std::size_t FrameChanges() const { return OQ::sim::frameChanges().size(); }

    // Declared before the host, whose initializer copies this pointer; members are initialized in
    // the order of their declaration.
    Journal m_journal = std::make_shared<std::vector<std::string>>();
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HVEXAWND m_frame = nullptr;
    std::shared_ptr<RecordingHost> m_host = std::make_shared<RecordingHost>(m_journal);
    std::shared_ptr<LifecycleView> m_view;
};

// A parent that has the interface but is not the handle type the view needs.
class OtherParent final : public IVisualWindow {};

// Three ways to have no usable window: another parent type, the right type around a null handle,
// and no parent at all. Each gives null instead of a view that fails later.
TEST_F(LifecycleViewTest, AFrameThatIsNoLibraryWindowGivesNoView) {
    EXPECT_EQ(LifecycleView::Create(std::make_shared<OtherParent>()), nullptr);
    EXPECT_EQ(LifecycleView::Create(std::make_shared<VexaWindowHandle>(HVEXAWND{})), nullptr);
    EXPECT_EQ(LifecycleView::Create(nullptr), nullptr);
}

// Attach alone initializes the screen; enabling and showing belong to the switch. The second
// Attach and the switch find it attached already, so there is one Initialize and one observer.
TEST_F(LifecycleViewTest, AScreenGetsItsWindowAndTheViewAsObserverOnce) {
    const auto spinner = Screen("spinner");
    m_view->Attach(spinner);
    m_view->Attach(spinner);
    m_view->SwitchTo(spinner, false);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"spinner.Initialize", "spinner.Enable", "spinner.ShowWindow"}));
    EXPECT_EQ(spinner->observers, 1u);
    EXPECT_EQ(OQ::sim::frameChanges(), (std::vector<OQ::sim::FrameChange>{{m_frame, 0}}));
}

TEST_F(LifecycleViewTest, SwitchingToTheScreenShownNowChangesNothing) {
    const auto spinner = Screen("spinner");
    m_view->SwitchTo(spinner, false);
    spinner->Tell(&ISwitchableWindowObserver::OnSizeRequested, 400, 700);
    Take();
    // Even with hiding asked for, the shown screen is neither hidden nor shown again, and the size
    // restore it made pending stays pending.
    m_view->SwitchTo(spinner, true);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(FrameChanges(), 1u);

    // The restore waits for the next different screen, here none; none again is no switch.
    m_view->SwitchTo(nullptr, false);
    // Nothing is current any more, so this call adds no entry: the journal below holds the effects
    // of the first switch to none only.
    m_view->SwitchTo(nullptr, true);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"host.OnViewSizeRestored", "spinner.Disable", "spinner.HideWindow"}));
    // Still the one change from showing the spinner: switching to none leaves the frame's record
    // alone.
    EXPECT_EQ(FrameChanges(), 1u);
}

// The browser asks for room while it is being shown; the restore goes out once, before
// the next screen shows.
TEST_F(LifecycleViewTest, APendingSizeRestoreGoesOutOnceBeforeTheNextScreen) {
    // The browser is not attached beforehand; SwitchTo does that itself. The other two are, which
    // keeps their Initialize entries out of the journal compared below.
    const auto browser = Screen("browser");
    const auto spinner = Screen("spinner");
    const auto email = Screen("email");
    m_view->Attach(spinner);
    m_view->Attach(email);
    m_view->SwitchTo(browser, false);
    browser->Tell(&ISwitchableWindowObserver::OnSizeRequested, 500, 800);
    Take();
    m_view->SwitchTo(spinner, false);
    // The restore was used up by the switch to the spinner, so this one must not send a second.
    m_view->SwitchTo(email, false);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"host.OnViewSizeRestored", "browser.Disable", "browser.HideWindow",
                                        "spinner.Enable", "spinner.ShowWindow", "spinner.Disable",
                                        "spinner.HideWindow", "email.Enable", "email.ShowWindow"}));
}

// The rule in the table: the browser is hidden when it lives in the frame or when hiding is asked
// for. A pop-out with hideCurrent false stays, whether another screen or none follows.
TEST_F(LifecycleViewTest, ABrowserInItsOwnWindowStaysUnlessAskedToGo) {
    struct Case {
        const char* name;
        bool externalWindow;
        bool hideCurrent;
        bool toNone;
        bool hidden;
    };
    const Case cases[] = {
        {"pop-out, to another screen", true, false, false, false},
        {"pop-out, to another screen, hiding", true, true, false, true},
        {"pop-out, to none", true, false, true, false},
        {"pop-out, to none, hiding", true, true, true, true},
        {"in the frame, to another screen", false, false, false, true},
        {"in the frame, to none", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto browser = Screen("browser");
        m_view->SwitchTo(browser, false);
        // Set only after the browser was shown, so the view has to ask where the screen lives at
        // the moment it leaves it.
        browser->externalWindow = c.externalWindow;
        Take();
        m_view->SwitchTo(c.toNone ? nullptr : Screen("next"), c.hideCurrent);
        const std::vector<std::string> journal = Take();
        // Only the hiding is looked for, since the entries of the next screen differ between the
        // rows.
        const bool hidden = std::find(journal.begin(), journal.end(), "browser.HideWindow") != journal.end();
        EXPECT_EQ(hidden, c.hidden);
    }
}

// SetBusy serves as a probe for the current screen: it reaches the spinner after the browser is
// detached, and nobody once the spinner itself is.
TEST_F(LifecycleViewTest, DetachHidesOnlyAScreenInItsOwnWindowAndForgetsTheCurrentOne) {
    const auto browser = Screen("browser");
    const auto spinner = Screen("spinner");
    browser->externalWindow = true;
    m_view->SwitchTo(spinner, false);
    Take();
    m_view->Detach(browser);
    m_view->SetBusy();
    EXPECT_EQ(Take(), (std::vector<std::string>{"browser.Disable", "browser.HideWindow", "spinner.SetBusy"}));

    // The spinner lives in the frame, so detaching it adds neither Disable nor HideWindow.
    m_view->Detach(spinner);
    m_view->SetBusy();
    EXPECT_TRUE(Take().empty());
}

// Without a current screen the four calls are dropped, not kept: the early message does not turn
// up when the e-mail screen is shown later.
TEST_F(LifecycleViewTest, MessagesAndLooksReachOnlyTheScreenShownNow) {
    m_view->ShowMessage(0, L"early");
    m_view->HideMessage();
    m_view->SetBusy();
    m_view->SetReady();
    EXPECT_TRUE(Take().empty());

    const auto email = Screen("email");
    m_view->SwitchTo(email, false);
    Take();
    m_view->ShowMessage(2, L"notice");
    m_view->HideMessage();
    m_view->SetBusy();
    m_view->SetReady();
    EXPECT_EQ(Take(), (std::vector<std::string>{"email.ShowMessage(2, notice)", "email.HideMessage",
                                                "email.SetBusy", "email.SetReady"}));
}

TEST_F(LifecycleViewTest, TheFrameIsEnabledAndDisabledAsAWhole) {
    // IsWindowEnabled takes a native handle, so the frame's is fetched first.
    const HWND native = vexaGetHWND(m_frame);
    m_view->DisableHostWindow();
    EXPECT_FALSE(IsWindowEnabled(native));
    m_view->EnableHostWindow();
    EXPECT_TRUE(IsWindowEnabled(native));
}

// A screen's switch request is a switch that keeps the current screen where it lives.
TEST_F(LifecycleViewTest, ASwitchRequestSwitchesWithoutHiding) {
    const auto browser = Screen("browser");
    m_view->SwitchTo(browser, false);
    // A browser inside the frame would be hidden by the switch in any case; only a pop-out shows
    // that the request did not ask for hiding.
    browser->externalWindow = true;
    Take();
    browser->Tell(&ISwitchableWindowObserver::OnSwitchRequested, std::shared_ptr<IView>(Screen("spinner")));
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"spinner.Initialize", "spinner.Enable", "spinner.ShowWindow"}));
}

}  // namespace
}  // namespace lifecycletest
