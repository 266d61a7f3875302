// The docked window's window, showing and hiding, its hot key, the hover timers with
// the hold-open states, the focus and the commands of its buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globalconstants.h"
#include "dockwindowtest.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/recordingcommand.h"
#include "win32/activation.h"

namespace {

using docktest::DockWindowTest;
using docktest::kHubButton;
using docktest::kSearchArea;
using docktest::kSlashKey;

TEST_F(DockWindowTest, ItIsMadeHiddenAndRegisteredWithTheWindowManager) {
    Make();
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(m_dock->IsShown());
    EXPECT_EQ(pluginutils::sim::registeredWindows().at(L"DockWindow"), Window());
    EXPECT_EQ(Element(kHubButton).forePicture, 22255u);
    EXPECT_EQ(Element(kHubButton).forePictureSize.cx, 24);
    EXPECT_EQ(Element(kHubButton).forePictureSize.cy, 26);
    EXPECT_TRUE(win32::sim::hotKeys().empty());
    EXPECT_NE(m_dock->GetSearchAreaWindow(), nullptr);
    EXPECT_EQ(Element(kSearchArea).host, m_dock->GetSearchAreaWindow());
}

// The show and hide events: meant to be shown or not, with the hot key.
TEST_F(DockWindowTest, TheShowAndHideEventsShowItWithItsHotKeyAndHideIt) {
    Make();
    m_dock->Show();
    EXPECT_TRUE(m_dock->IsShown());
    EXPECT_TRUE(Visible());
    ASSERT_EQ(win32::sim::hotKeys().size(), 1u);
    EXPECT_EQ(win32::sim::hotKeys()[0].window, Window());
    EXPECT_EQ(win32::sim::hotKeys()[0].modifiers, MOD_CONTROL | MOD_SHIFT);
    EXPECT_EQ(win32::sim::hotKeys()[0].key, kSlashKey);
    EXPECT_TRUE(Logged(L"DockedWindowState: fullDockWindowShown [1] FullScreenMode [0] "));
    EXPECT_TRUE(Logged(L"DockWindow::ChangeDockWindowDisplayMode() - Show Docked window in normal state"));

    m_dock->Hide();
    EXPECT_FALSE(m_dock->IsShown());
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(win32::sim::hotKeys().empty());
    EXPECT_TRUE(Logged(L"DockWindow::ChangeDockWindowDisplayMode() - Hide Docked window"));
}

struct HotKeyCase {
    const wchar_t* text;
    UINT key;
};

class DockHotKeyTextTest : public DockWindowTest, public ::testing::WithParamInterface<HotKeyCase> {};

// Every text that is no key gives the "/" key; the registration's result is logged.
TEST_P(DockHotKeyTextTest, TheConfiguredKeyWithCtrlAndShift) {
    Configure(ConfigKeys::DockedWindowHotKey, GetParam().text);
    Displayed();
    ASSERT_EQ(win32::sim::hotKeys().size(), 1u);
    EXPECT_EQ(win32::sim::hotKeys()[0].key, GetParam().key);
    EXPECT_EQ(win32::sim::hotKeys()[0].modifiers, MOD_CONTROL | MOD_SHIFT);
    EXPECT_TRUE(
        Logged(L"DockWindow hot key Ctrl+Shift+" + std::to_wstring(GetParam().key) + L" registered: 1"));
    m_dock->Show();  // registered already: the second registration fails, and says so
    EXPECT_TRUE(
        Logged(L"DockWindow hot key Ctrl+Shift+" + std::to_wstring(GetParam().key) + L" registered: 0"));
    EXPECT_EQ(win32::sim::hotKeys().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Texts, DockHotKeyTextTest,
                         ::testing::Values(HotKeyCase{L"", kSlashKey}, HotKeyCase{L"0", kSlashKey},
                                           HotKeyCase{L"zz", kSlashKey}, HotKeyCase{L"BF", kSlashKey},
                                           HotKeyCase{L"1FF", kSlashKey}, HotKeyCase{L"44", 0x44}));

// Away from the pointer the dock slides in to its square; resting on it slides it out.
TEST_F(DockWindowTest, ItSlidesInAwayFromThePointerAndOutWhenThePointerRestsOnIt) {
    Displayed();
    EXPECT_EQ(docktest::Text(Rect()), "926,-10,1326,58");
    win32::sim::advance(999);
    EXPECT_EQ(Width(), 400);
    win32::sim::advance(121);  // the slide in starts at 1000 and takes 120 ms
    EXPECT_EQ(Width(), 68);
    EXPECT_FALSE(Shown(kSearchArea));

    PointAtTheDock();
    win32::sim::advance(799);
    EXPECT_EQ(Width(), 68);
    win32::sim::advance(121);
    EXPECT_EQ(Width(), 400);
    EXPECT_TRUE(Shown(kSearchArea));
    win32::sim::advance(5000);  // the pointer stays on it
    EXPECT_EQ(Width(), 400);

    PointAway();
    LetItSlideIn();
    EXPECT_EQ(Width(), 68);
}

// Each hold-open state keeps the dock slid out however long the pointer is away; the
// slide in comes at the first 800 ms tick after the last one is removed.
enum class HoldOpen { DockWindowFocus, SearchBoxFocus, SearchOverlayDisplayed };

class DockHoldOpenTest : public DockWindowTest, public ::testing::WithParamInterface<HoldOpen> {
protected:
    // The dock or its hub button takes the keyboard focus, the dock's search box takes
    // it, or the host shows the search overlay; or that ends.
    void Hold(bool set) {
        switch (GetParam()) {
            case HoldOpen::DockWindowFocus:
                if (set) {
                    OQ::CVexaApp::GetCurrentSession()->SetFocus(Item(kHubButton));
                    SetFocus(Window());
                } else {
                    SetFocus(m_hub);
                }
                break;
            case HoldOpen::SearchBoxFocus:
                m_dock->SetSearchBoxFocus(set);
                break;
            case HoldOpen::SearchOverlayDisplayed:
                m_dock->OnSearchboxOverlayDisplayed(set);
                break;
        }
    }
};

TEST_P(DockHoldOpenTest, TheDockStaysOutUntilTheNextTickAfterTheStateGoes) {
    Displayed();
    Hold(true);
    win32::sim::advance(2000);
    EXPECT_EQ(Width(), 400);
    Hold(false);  // at 2000; the slide-in timer ticks at 1000, 1800, 2600 ...
    win32::sim::advance(599);
    EXPECT_EQ(Width(), 400);
    win32::sim::advance(121);
    EXPECT_EQ(Width(), 68);
}

INSTANTIATE_TEST_SUITE_P(States, DockHoldOpenTest,
                         ::testing::Values(HoldOpen::DockWindowFocus, HoldOpen::SearchBoxFocus,
                                           HoldOpen::SearchOverlayDisplayed));

// The hot key slides the dock out; with the search area hidden the search box takes the
// focus only when the slide out has ended.
TEST_F(DockWindowTest, TheHotKeyFocusesTheSearchBoxOnceTheSlideOutHasEnded) {
    Displayed();
    LetItSlideIn();
    ASSERT_FALSE(Shown(kSearchArea));
    const win32::sim::KeyPress press = win32::sim::pressKey(MOD_CONTROL | MOD_SHIFT, kSlashKey);
    ASSERT_EQ(press.window, Window());
    win32::sim::pump();
    win32::sim::advance(110);
    EXPECT_EQ(LibraryFocus(), nullptr);
    win32::sim::advance(20);
    EXPECT_EQ(Width(), 400);
    EXPECT_EQ(LibraryFocus(), Item(kSearchArea));
    EXPECT_TRUE(win32::sim::attachedThreadInputs().empty());  // attached for the change alone

    PointAway();
    LetItSlideIn();  // nothing is pending any more
    EXPECT_EQ(Width(), 68);
}

TEST_F(DockWindowTest, TheHotKeyWithTheSearchAreaShownFocusesAtOnce) {
    Displayed();
    win32::sim::pressKey(MOD_CONTROL | MOD_SHIFT, kSlashKey);
    win32::sim::pump();
    EXPECT_EQ(LibraryFocus(), Item(kSearchArea));
}

// A search box that has the focus already is what the hot key asked for: the dock may
// slide in again afterwards.
TEST_F(DockWindowTest, AFocusPendingForAFocusedSearchBoxEndsAndTheDockSlidesInAgain) {
    Displayed();
    OQ::CVexaApp::GetCurrentSession()->SetFocus(Item(kSearchArea));
    LetItSlideIn();
    win32::sim::pressKey(MOD_CONTROL | MOD_SHIFT, kSlashKey);
    win32::sim::pump();
    win32::sim::advance(200);
    EXPECT_EQ(Width(), 400);
    PointAway();
    LetItSlideIn();
    EXPECT_EQ(Width(), 68);
}

// While the dock is hidden (a full-screen window) or not meant to be shown, its hot key
// does nothing.
TEST_F(DockWindowTest, TheHotKeyDoesNothingWhileTheDockIsHiddenOrNotMeantToBeShown) {
    Displayed();
    LetItSlideIn();
    m_dock->OnFullScreenBroadcast(L"occupyFullScreen,7,true,0,0,1920,1080");
    ASSERT_FALSE(Visible());
    win32::sim::clearJournal();
    EXPECT_EQ(win32::sim::pressKey(MOD_CONTROL | MOD_SHIFT, kSlashKey).window, Window());
    win32::sim::pump();
    win32::sim::advance(1000);
    for (const win32::sim::JournalEntry& entry : win32::sim::journal()) {
        EXPECT_NE(entry.function, "SetWindowPos") << entry.text();
        EXPECT_NE(entry.function, "ShowWindow") << entry.text();
    }
    EXPECT_FALSE(Visible());

    m_dock->Hide();
    win32::sim::sendMessage(Window(), WM_HOTKEY, 0, 0);
    win32::sim::advance(1000);
    EXPECT_EQ(Width(), 68);
    EXPECT_EQ(LibraryFocus(), nullptr);
}

// A drag that ends over the hub button does not bring the hub window back; the next
// click does.
TEST_F(DockWindowTest, TheHubButtonRestoresTheHubExceptRightAfterADrag) {
    Displayed();
    Drag({20, 20}, {{1100, 30}, {1200, 30}});
    Release();
    OQ::sim::mouse(Item(kHubButton), WM_LBUTTONUP, {10, 10});
    EXPECT_EQ(m_handler.restores, 0);
    OQ::sim::click(Item(kHubButton));
    EXPECT_EQ(m_handler.restores, 1);
}

TEST_F(DockWindowTest, TheStartConversationButtonRunsTheCommandWithAnEmptyContext) {
    auto command = std::make_shared<pluginutils::sim::RecordingCommand>("CreateSpace");
    pluginutils::CommandManager::instance()->addCommand(command);
    Displayed();
    EXPECT_TRUE(OQ::sim::click(Item(docktest::kStartConversation)));
    ASSERT_EQ(command->contexts().size(), 1u);
    EXPECT_TRUE(command->contexts()[0]->textArguments.empty());
    EXPECT_TRUE(command->contexts()[0]->numberArguments.empty());
    pluginutils::CommandManager::instance()->removeCommandByName("CreateSpace");
}

// Its window gone, the dock leaves no hot key, registration or subscription; gone
// itself, no timer.
TEST_F(DockWindowTest, ItsWindowGoneNothingOfItStays) {
    Displayed();
    DestroyWindow(Window());
    EXPECT_TRUE(win32::sim::hotKeys().empty());
    EXPECT_EQ(pluginutils::sim::registeredWindows().count(L"DockWindow"), 0u);
    EXPECT_EQ(m_framework.config()->subscriberCount(ConfigKeys::DockedWindowPosition), 0u);
    m_dock.reset();
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
    EXPECT_FALSE(win32::sim::untilNextTimer().has_value());
}

}  // namespace
