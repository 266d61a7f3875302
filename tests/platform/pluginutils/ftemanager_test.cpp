/*
 * Checks the guided tour of coach marks, from the list of known marks to the end of the tour. Init
 * replaces the known marks and the button texts, SetUp chooses the marks of one tour and their
 * order, and ShowNextFteWindow opens the first. From there the tests press the simulated buttons
 * and read the outcome from fteState and the journal. A mark's target rectangle is asked for when
 * the mark is shown, not when the tour is set up.
 */
#include "pluginutils/ftemanager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/ftemanagersim.h"
#include "pluginutils/sim.h"

namespace {

using pluginutils::FTEManager;
using pluginutils::FTEMetaData;
using pluginutils::TargetRectCalculator;

// Builds a mark without a target. The text derives from the name, so "MultiLine" gets "MultiLine
// text".
std::shared_ptr<FTEMetaData> Mark(std::wstring name, std::int32_t id, std::int32_t placement) {
    auto mark = std::make_shared<FTEMetaData>();
    mark->name = std::move(name);
    mark->id = id;
    mark->text = mark->name + L" text";
    mark->placement = placement;
    mark->option = 1;
    return mark;
}

class FteManagerTest : public PluginUtilsTest {
protected:
    FTEManager* Manager() { return FTEManager::Instance(); }

    // The closing false is the right-to-left flag; the first test passes true and reads it back as
    // rightToLeft.
    void InitFour() {
        Manager()->Init({m_presence, m_calls, m_lines, m_notices}, L"Next", L"Got it", L"Skip", false);
    }

    // A target whose rectangle is the one the test holds at the moment it is asked.
    std::shared_ptr<TargetRectCalculator> Target() {
        // The callback reads m_rect when it is called and returns a copy, so changing m_rect later
        // does not alter a mark already shown. It captures this, so the fixture has to outlive the
        // marks' use of it. An empty m_rect yields null.
        return std::make_shared<TargetRectCalculator>(OQ::CVexaWindow(), [this](OQ::CVexaWindow) {
            ++m_asked;
            return m_rect ? std::make_shared<RECT>(*m_rect) : nullptr;
        });
    }

    std::shared_ptr<FTEMetaData> m_presence = Mark(L"PresenceArea", 27049, 0);
    std::shared_ptr<FTEMetaData> m_calls = Mark(L"CallSettings", 27050, 3);
    std::shared_ptr<FTEMetaData> m_lines = Mark(L"MultiLine", 27051, 2);
    std::shared_ptr<FTEMetaData> m_notices = Mark(L"NotificationCenter", 27052, 2);
    std::optional<RECT> m_rect;
    // Counts the callback's calls, for all targets together.
    int m_asked = 0;
};

TEST_F(FteManagerTest, FindsTheCoachMarksItWasGivenByName) {
    InitFour();
    EXPECT_EQ(Manager()->GetFteMeta(L"CallSettings"), m_calls);
    EXPECT_EQ(Manager()->GetFteMeta(L"JoinMeeting"), nullptr);
    EXPECT_EQ(Manager()->GetFteMeta(L"callsettings"), nullptr);  // names match exactly

    Manager()->Init({m_lines}, L"Weiter", L"Fertig", L"Überspringen", true);  // replaces what was known
    EXPECT_EQ(Manager()->GetFteMeta(L"CallSettings"), nullptr);
    const auto state = pluginutils::sim::fteState();
    EXPECT_EQ(state.known, (std::vector<std::wstring>{L"MultiLine"}));
    EXPECT_EQ(state.gotItText, L"Fertig");
    EXPECT_TRUE(state.rightToLeft);
}

TEST_F(FteManagerTest, TheTourShowsOneMarkAtATimeAtItsTargetsRectangleOfThatMoment) {
    InitFour();
    m_calls->target = Target();
    m_lines->target = Target();
    Manager()->SetUp({m_calls, nullptr, m_lines, m_notices});  // an empty entry is passed over
    // Setting up the tour asks for no rectangle; m_rect is still empty at this point, so a
    // rectangle taken now would be missing below.
    EXPECT_EQ(m_asked, 0);

    m_rect = RECT{15, 30, 165, 90};
    Manager()->ShowNextFteWindow();
    m_rect.reset();  // the second target gives no rectangle
    EXPECT_TRUE(pluginutils::sim::pressFteNext());
    EXPECT_TRUE(pluginutils::sim::pressFteNext());  // the last one, which has no target
    // One question each for CallSettings and MultiLine; NotificationCenter has no target to ask.
    EXPECT_EQ(m_asked, 2);
    auto state = pluginutils::sim::fteState();
    EXPECT_EQ(state.tour, (std::vector<std::wstring>{L"CallSettings", L"MultiLine", L"NotificationCenter"}));
    ASSERT_EQ(state.shown.size(), 3u);
    EXPECT_EQ(state.shown[0].name, L"CallSettings");
    EXPECT_EQ(state.shown[0].placement, 3);
    ASSERT_TRUE(state.shown[0].target.has_value());
    EXPECT_EQ(state.shown[0].target->right, 165);
    EXPECT_FALSE(state.shown[1].target.has_value());
    EXPECT_FALSE(state.shown[2].target.has_value());
    EXPECT_EQ(state.showing, L"NotificationCenter");

    // The press closes the last mark and still counts as a press, hence true. With nothing
    // showing, the next one returns false.
    EXPECT_TRUE(pluginutils::sim::pressFteNext());  // "Got it" on the last one ends the tour
    EXPECT_FALSE(pluginutils::sim::fteState().showing.has_value());
    EXPECT_FALSE(pluginutils::sim::pressFteNext());
    // Three marks were shown but there is one ShowNextFteWindow entry: moving on by a button press
    // is not journaled, only the direct call is.
    EXPECT_EQ(pluginutils::sim::journal(),
              (std::vector<std::string>{
                  "FTEManager.Init(4 marks)",
                  "FTEManager.SetUp([\"CallSettings\", \"MultiLine\", \"NotificationCenter\"])",
                  "FTEManager.ShowNextFteWindow(\"CallSettings\")"}));
}

TEST_F(FteManagerTest, SkippingOrClosingEndsTheTour) {
    InitFour();
    Manager()->SetUp({m_presence, m_calls});
    EXPECT_FALSE(pluginutils::sim::pressFteSkip());  // nothing shown yet
    Manager()->ShowNextFteWindow();
    EXPECT_TRUE(pluginutils::sim::pressFteSkip());
    Manager()->ShowNextFteWindow();  // skipped: the rest is not shown
    // The list of shown marks holds the first mark alone, so the call after skipping added
    // nothing.
    EXPECT_EQ(pluginutils::sim::fteState().shown.size(), 1u);

    Manager()->SetUp({m_presence, m_calls});  // a new tour starts from its first mark
    Manager()->ShowNextFteWindow();
    Manager()->CloseFteWindow();
    EXPECT_FALSE(pluginutils::sim::fteState().showing.has_value());
    Manager()->ShowNextFteWindow();
    const auto state = pluginutils::sim::fteState();
    // The list runs on across tours: one PresenceArea from the skipped tour and one from this
    // tour. CallSettings is in neither place, as closing ended the tour before it.
    ASSERT_EQ(state.shown.size(), 2u);
    EXPECT_EQ(state.shown[1].name, L"PresenceArea");
    // A call with no tour left is still journaled, with "end" in place of a name.
    EXPECT_EQ(pluginutils::sim::journal().back(), "FTEManager.ShowNextFteWindow(end)");
}

}  // namespace
