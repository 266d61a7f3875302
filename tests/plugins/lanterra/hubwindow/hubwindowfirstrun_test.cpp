// The first-run coach marks of the hub screen: whether the tour runs, its coach marks,
// and the rectangles of their targets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubwindow/firstruntour.h"
#include "hubwindowtest.h"
#include "oq/sim.h"
#include "pluginutils/ftemanagersim.h"

namespace hubwindowtest {
namespace {

// The names are compared in order, since this is the order in which the tour shows them. Phone
// mode drops the first of the four, which leaves three and puts CallSettings in front.
TEST(FirstRunTourTest, FourCoachMarksHaveTargetsAndPhoneModeLeavesOutThePresenceArea) {
    std::vector<std::wstring> names;
    for (const FirstRunCoachMark& mark : FirstRunTour(false)) {
        names.emplace_back(mark.name);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"PresenceArea", L"CallSettings", L"MultiLine",
                                                L"NotificationCenter"}));
    EXPECT_EQ(FirstRunTour(true).size(), 3u);
    EXPECT_EQ(std::wstring(FirstRunTour(true).front().name), L"CallSettings");
}

TEST(FirstRunTourTest, CoordinatesScaleToTheDpiRoundingJustShortOfOneHalfAwayFromZero) {
    struct Case {
        int value;
        int dpi;
        int scaled;
    };
    // The result is value times dpi over 96, to the nearest whole number, with exact halves going
    // towards zero: 1 at 144 is 1.5 and gives 1, -3 is -4.5 and gives -4, while 7 at 120 is 8.75
    // and gives 9. Rounding halves away from zero would give 2 and -5 for the first two.
    const Case cases[] = {{10, 144, 15}, {110, 144, 165}, {1, 144, 1}, {3, 144, 4},   {-3, 144, -4},
                          {60, 96, 60},  {7, 120, 9},     {5, 120, 6}, {-1, 144, -1}, {0, 144, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleFteCoordinate(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
    }
}

class FirstRunTest : public HubWindowTest {
protected:
    // The hub screen has to exist before a test looks up targets in its layout.
    void SetUp() override {
        HubWindowTest::SetUp();
        Create();
        m_window->CreateHubScreenView();
        ShowWindow(Window(), SW_SHOW);
    }

    // The switch to the hub view, from the sign-in view.
    void Switch() {
        // Leaving for the sign-in view first makes every call a real change of view, even when the
        // hub view is already showing.
        m_window->SwitchToLoginView();
        m_window->SwitchToHubView();
    }

    static std::vector<std::wstring> Tour() { return pluginutils::sim::fteState().tour; }
    // Counts the coach marks shown so far, not those on the screen: it does not fall when one
    // closes.
    static std::size_t ShownCount() { return pluginutils::sim::fteState().shown.size(); }
    std::wstring Config(const wchar_t* key) const {
        return m_framework.config()->getConfigValue(key)->getValue();
    }
    HVEXAWND Target(int id) const { return vexaGetDlgItem(m_factory->hubScreen->layout, id); }
};

TEST_F(FirstRunTest, TheFirstSwitchShowsTheTourAndRecordsItTheSecondShowsNone) {
    Switch();
    EXPECT_EQ(Tour(), (std::vector<std::wstring>{L"PresenceArea", L"CallSettings", L"MultiLine",
                                                 L"NotificationCenter"}));
    // One more coach mark is known to the manager than the tour has steps, so the two lists must
    // not be taken for the same.
    EXPECT_EQ(pluginutils::sim::fteState().known.size(), 5u);
    EXPECT_EQ(pluginutils::sim::fteState().nextText, L"Next");
    // The switch shows only the first of the four; the others wait for the Next button.
    ASSERT_EQ(ShownCount(), 1u);
    EXPECT_EQ(pluginutils::sim::fteState().shown[0].name, L"PresenceArea");
    EXPECT_TRUE(pluginutils::sim::fteState().shown[0].target.has_value());
    // The tour is recorded as soon as it starts, although three coach marks have not been seen
    // yet. That record is what keeps the second switch below from showing it again.
    EXPECT_EQ(Config(L"MainFTEShown"), L"TRUE");

    Switch();
    EXPECT_EQ(ShownCount(), 1u);
}

TEST_F(FirstRunTest, TheTourRunsOnlyWhenNeitherAutomationNorTheConfigurationRulesItOut) {
    struct Case {
        const char* name;
        bool automation;
        const wchar_t* enableFte;  // null: unset
        const wchar_t* shown;      // "MainFTEShown"; null: unset
        bool tour;
        const wchar_t* logged;
    };
    // Only FALSE turns the tour off through EnableFTE: another text such as yes, or no value, lets
    // it run. Likewise MainFTEShown stops it when TRUE but not when FALSE or unset.
    const Case cases[] = {
        {"automation", true, nullptr, nullptr, false, L"Test Mode, do not show FTE."},
        {"disabled", false, L"FALSE", nullptr, false, L"EnableFTE = false, do not show FTE."},
        {"enabled otherwise", false, L"yes", nullptr, true, nullptr},
        {"shown before", false, nullptr, L"TRUE", false, nullptr},
        {"marked not shown", false, nullptr, L"FALSE", true, nullptr},
    };
    for (const Case& c : cases) {
        // The rows share one window and one simulated manager, so the coach marks shown by an
        // earlier row must go before this row counts its own.
        pluginutils::sim::reset();
        m_host.clearJournal();
        m_host.setAutomationMode(c.automation);
        // A null must remove the key and not just skip it: the FALSE of the disabled row would
        // otherwise still suppress the tour in the marked not shown row. A tour that ran also
        // leaves MainFTEShown at TRUE.
        for (const auto& [key, value] :
             {std::pair{L"EnableFTE", c.enableFte}, std::pair{L"MainFTEShown", c.shown}}) {
            if (value != nullptr) {
                m_framework.config()->set(key, value);
            } else {
                m_framework.config()->unset(key);
            }
        }
        Switch();
        EXPECT_EQ(ShownCount(), c.tour ? 1u : 0u) << c.name;
        if (c.logged != nullptr) {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
    }
}

TEST_F(FirstRunTest, PhoneModeShowsThreeCoachMarks) {
    // The mixed case checks that the mode is recognised whatever its capitals.
    m_host.setCurrentProductMode(L"phone_MODE");
    Switch();
    EXPECT_EQ(Tour(), (std::vector<std::wstring>{L"CallSettings", L"MultiLine", L"NotificationCenter"}));
    // The switch has already shown the first coach mark. Two presses bring the second and third,
    // and the last press ends the tour, so the count stays at 3 with nothing showing.
    ASSERT_TRUE(pluginutils::sim::pressFteNext());
    ASSERT_TRUE(pluginutils::sim::pressFteNext());
    ASSERT_TRUE(pluginutils::sim::pressFteNext());
    EXPECT_EQ(ShownCount(), 3u);
    EXPECT_FALSE(pluginutils::sim::fteState().showing.has_value());
}

// 10, 20, 110, 60 in 96-dpi units become 15, 30, 165, 90 at 144 dpi, then move by the hub
// window's place on the screen.
TEST_F(FirstRunTest, TheTargetRectangleIsScaledToTheHubScreensDpiAndGivenOnTheScreen) {
    // The dpi is set on the hub screen's layout, the window whose scale the calculation has to
    // use.
    OQ::sim::setDpi(m_factory->hubScreen->layout, 144);
    RECT window;
    GetWindowRect(Window(), &window);
    // The rectangle depends on the target's first child, here 30001, which is why hiding that
    // child further down leaves nothing to return.
    const std::shared_ptr<RECT> rect = m_window->GetFteTargetRect(OQ::CVexaWindow(Target(22342)));
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->left, window.left + 15);
    EXPECT_EQ(rect->top, window.top + 30);
    EXPECT_EQ(rect->right, window.left + 165);
    EXPECT_EQ(rect->bottom, window.top + 90);

    // Nothing to point at: no target, no child, a hidden first child.
    EXPECT_FALSE(m_window->GetFteTargetRect(OQ::CVexaWindow()));
    EXPECT_FALSE(m_window->GetFteTargetRect(OQ::CVexaWindow(Target(22380))));
    // The flags make the zero position and size count for nothing, so only the child's visibility
    // changes.
    vexaSetWindowPos(Target(30001), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW);
    EXPECT_FALSE(m_window->GetFteTargetRect(OQ::CVexaWindow(Target(22342))));
}

// The manager outlives the window: a coach mark placed afterwards finds no window to ask,
// and the manager holds none of the window's coach marks.
TEST_F(FirstRunTest, TheWindowLeavesTheManagerNothingOfItsOwnWhenItGoes) {
    Switch();
    // Makes sure a coach mark is up before the window goes; otherwise the empty lists below would
    // prove nothing.
    ASSERT_EQ(ShownCount(), 1u);
    DestroyWindow(Window());
    EXPECT_TRUE(pluginutils::sim::fteState().known.empty());
    EXPECT_TRUE(pluginutils::sim::fteState().tour.empty());
}

}  // namespace
}  // namespace hubwindowtest
