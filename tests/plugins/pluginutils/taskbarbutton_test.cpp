// The task-bar button template over a window's owner, against the shell's task-bar list
// and the task-bar registry of the plug-in utility library.

#include "pluginutils/taskbarbutton"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/sim.h"
#include "host/sim.h"
#include "plugins/lanterra/hubwindow/fakehubwindowfactory.h"
#include "pluginutils/sim.h"
#include "quelvoutils/sim.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"

namespace {

// What the template needs of its owner: the native window.
struct FakeOwner {
    HWND m_hWnd = nullptr;
};

using Button = pluginutils::TaskBarButtonImpl<FakeOwner>;

// The button is built with the address of m_owner while its window handle is still null; SetUp
// fills the handle in later, and the button reads it through that pointer.
class TaskBarButtonTest : public SimDesktopTest {
protected:
    // The base class resets the desktop first, because a window made before that reset would be
    // gone when the test starts.
    void SetUp() override {
        SimDesktopTest::SetUp();
        com::sim::reset();
        m_owner.m_hWnd = hubwindowtest::CreateFakeWindow(L"Hub", WS_OVERLAPPEDWINDOW, 300, 600, nullptr);
        m_button->SetRuntime(&m_host);
    }

    // The button goes first, so that it lets go of its task-bar list while the simulated COM state
    // still stands. The system version is put back to 10 because a test may have lowered it.
    void TearDown() override {
        m_button.reset();
        quelvoutils::sim::setOSVersion(10);
        com::sim::reset();
        SimDesktopTest::TearDown();
    }

    // Gives the toolbar one button and has it shown in the preview.
    void AddToolbarButton(UINT id) {
        pluginutils::ThumbnailToolbar::Button button;
        button.id = id;
        button.tooltip = L"Mute";
        // The action captures the fixture, which is sound because TearDown drops the button before
        // the fixture's members are destroyed.
        button.action = [this] {
            ++m_clicks;
        };
        m_button->CreateThumbnailToolbar()->setButtons({button});
    }

    // The journal keeps growing during a test, so a count taken here covers the calls since the
    // last COM reset, not just those of the latest step.
    std::vector<std::string> ShellCalls(const std::string& prefix) const {
        return LinesStartingWith(com::sim::taskbarJournal(), prefix);
    }

    HWND Window() const { return m_owner.m_hWnd; }

    host::sim::SimHost m_host;
    // Declared before m_button, whose constructor takes its address; in the reverse order of
    // destruction the owner also outlives the button.
    FakeOwner m_owner;
    std::shared_ptr<Button> m_button = std::make_shared<Button>(&m_owner);
    int m_clicks = 0;
};

// On version 8 the handler still returns 0 and still writes its "Begin" line, so the log alone
// does not show that a list was made or the button registered.
TEST_F(TaskBarButtonTest, BelowTheRequiredSystemNothingHappens) {
    quelvoutils::sim::setOSVersion(8);
    EXPECT_EQ(m_button->OnTaskbarButtonCreated(), 0);
    EXPECT_TRUE(pluginutils::sim::registeredTaskBarButtons().empty());
    EXPECT_EQ(com::sim::liveTaskbarLists(), 0u);
    EXPECT_TRUE(HostLogged(m_host, L"Begin OnTaskbarButtonCreated"));
}

TEST_F(TaskBarButtonTest, TheOverlayReachesTheShellOnlyOnceTheShellReportedTheButton) {
    // The icon is just a handle value that is passed along and compared, so no real icon is
    // needed.
    m_button->AddOverlayIcon(reinterpret_cast<HICON>(0x5200), L"Missed notifications");
    EXPECT_TRUE(com::sim::taskbarJournal().empty());
    EXPECT_FALSE(HostLogged(m_host, L"Set overlay icon"));

    EXPECT_EQ(m_button->OnTaskbarButtonCreated(), 0);
    // The registry is looked up by window and must give back this very object, not an equal one.
    EXPECT_EQ(pluginutils::TaskBarExtensions::getTaskBarButton(Window()), m_button);
    m_button->AddOverlayIcon(reinterpret_cast<HICON>(0x5200), L"Missed notifications");
    // An assertion that stops the test, because the next lines dereference the result.
    ASSERT_TRUE(com::sim::taskbarButton(Window()));
    EXPECT_EQ(com::sim::taskbarButton(Window())->overlay, reinterpret_cast<HICON>(0x5200));
    EXPECT_EQ(com::sim::taskbarButton(Window())->overlayDescription, L"Missed notifications");
    m_button->RemoveOverlayIcon();
    EXPECT_EQ(com::sim::taskbarButton(Window())->overlay, nullptr);
    EXPECT_TRUE(HostLogged(m_host, L"Remove overlay icon"));
}

// The shell made the button again: a new list, the toolbar's buttons shown again and the
// button registered again.
TEST_F(TaskBarButtonTest, ASecondCreationReplacesTheListAndReattachesTheToolbar) {
    // The buttons are set before the shell has reported its task-bar button, so nothing can be
    // shown yet; the first OnTaskbarButtonCreated has to hand them over.
    AddToolbarButton(7);
    // Asking twice gives the same toolbar, so the buttons set above are not lost by a later call.
    EXPECT_EQ(m_button->CreateThumbnailToolbar(), m_button->CreateThumbnailToolbar());
    m_button->OnTaskbarButtonCreated();
    EXPECT_EQ(ShellCalls("ThumbBarAddButtons").size(), 1u);
    com::sim::recreateTaskbarButton(Window());  // the shell forgets the toolbar it had
    m_button->OnTaskbarButtonCreated();
    // Counts are totals: one call for each of the two creations. Two HrInit calls with a single
    // live list show that the second creation made a new list and released the old one, and the
    // registry still names the window once.
    EXPECT_EQ(ShellCalls("ThumbBarAddButtons").size(), 2u);
    EXPECT_EQ(ShellCalls("HrInit").size(), 2u);
    EXPECT_EQ(com::sim::liveTaskbarLists(), 1u);
    EXPECT_EQ(pluginutils::sim::registeredTaskBarButtons(), std::vector<HWND>{Window()});

    // Id 7 belongs to the toolbar, so its action runs and the click counts as handled; id 8 is
    // unknown, gives false and runs nothing, which leaves m_clicks at 1.
    EXPECT_TRUE(m_button->OnThumbnailButtonClick(7));
    EXPECT_FALSE(m_button->OnThumbnailButtonClick(8));
    EXPECT_EQ(m_clicks, 1);
    m_button->DetachThumbnailToolbar();
    EXPECT_FALSE(m_button->CreateThumbnailToolbar()->isAttached());

    // The window is destroyed: the button leaves the registry and lets the list go.
    pluginutils::TaskBarExtensions::unregisterTaskBarButton(m_button);
    EXPECT_TRUE(pluginutils::sim::registeredTaskBarButtons().empty());
    // This must be the last reference: if something else still held the button, its list would
    // stay alive and the count below would not be 0.
    m_button.reset();
    EXPECT_EQ(com::sim::liveTaskbarLists(), 0u);
}

// Detaching when no toolbar was ever made is allowed, and a click is then reported as not handled.
TEST_F(TaskBarButtonTest, WithoutAToolbarNoClickIsTheButtons) {
    m_button->DetachThumbnailToolbar();
    EXPECT_FALSE(m_button->OnThumbnailButtonClick(7));
}

// A list that cannot be made or made ready is logged with its code; the button is
// registered all the same.
TEST_F(TaskBarButtonTest, ListFailuresAreLoggedAndTheButtonStillRegisters) {
    com::sim::setTaskbarListAvailable(false);
    m_button->OnTaskbarButtonCreated();
    // The code is logged as a signed decimal: 0x80040154, class not registered, reads as
    // -2147221164.
    EXPECT_TRUE(HostLogged(m_host, L"Failed to create TaskbarList COM instance. HRESULT = -2147221164"));
    EXPECT_EQ(pluginutils::TaskBarExtensions::getTaskBarButton(Window()), m_button);
    m_button->AddOverlayIcon(reinterpret_cast<HICON>(0x5200), L"Missed notifications");
    // With no list there is nothing to call, so the overlay request ends without reaching the
    // shell.
    EXPECT_TRUE(ShellCalls("SetOverlayIcon").empty());

    com::sim::setTaskbarListAvailable(true);
    com::sim::setTaskbarListInitResult(E_FAIL);
    // A second creation on the same button tries again from the start. This time the list is made
    // but its HrInit returns E_FAIL, logged as -2147467259.
    m_button->OnTaskbarButtonCreated();
    EXPECT_TRUE(HostLogged(m_host, L"Failed to initialize TaskbarList COM instance. HRESULT = -2147467259"));
    m_button->AddOverlayIcon(reinterpret_cast<HICON>(0x5200), L"Missed notifications");
    // Unlike the case with no list, the call is made on the list that was never made ready, and
    // the error it returns is logged.
    EXPECT_TRUE(HostLogged(m_host, L"Failed to set overlay icon. HRESULT = -2147418113"));
}

// A null owner is a valid state: the handle is null, and neither the creation nor the overlay
// request may dereference the owner.
TEST_F(TaskBarButtonTest, WithoutAnOwnerThereIsNoWindowAndNoOverlay) {
    const auto orphan = std::make_shared<Button>(nullptr);
    EXPECT_EQ(orphan->GetWindowHandle(), nullptr);
    orphan->OnTaskbarButtonCreated();
    orphan->AddOverlayIcon(reinterpret_cast<HICON>(0x5200), L"Missed notifications");
    EXPECT_TRUE(ShellCalls("SetOverlayIcon").empty());
}

}  // namespace
