/*
 * Tests the helpers that turn counts, sizes, states and settings into what the user sees: badge
 * texts, DPI scaling, progress strings, the theme and the choice between the modern and the
 * classic model. Pure functions run through tables of inputs and results. The others need
 * fixtures, because the theme, the simulated desktop and the bootstrap directory are shared by the
 * whole process and must be put back after each test. Window tests go one step further and record
 * the messages that reach a native window.
 */
#include "text/displayhelpers.h"

#include <gtest/gtest.h>

#include <latch>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "com/bstrholder.h"
#include "oq/sim.h"
#include "oq/skincolorutils.h"
#include "plekcoreutils/sim.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/sim.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "support/testfolder.h"
#include "win32/window.h"

namespace {

TEST(GetBadgeText, GivesNoBadgeBelowOneAndCapsAtNinetyNine) {
    const struct {
        int count;
        const wchar_t* text;  // null: no badge
    } cases[] = {
        {0, nullptr}, {-5, nullptr}, {1, L"1"}, {99, L"99"}, {100, L"99+"}, {1000, L"99+"},
    };
    for (const auto& c : cases) {
        const com::Bstr text = com::Bstr::Adopt(GetBadgeText(c.count));
        // No badge means a null string, not an empty one, so the two outcomes are checked
        // separately.
        if (c.text == nullptr) {
            EXPECT_TRUE(text.IsNull()) << c.count;
        } else {
            EXPECT_EQ(text.View(), c.text) << c.count;
        }
    }
}

TEST(ScaleForDpi, RoundsHalfwayResultsTowardZero) {
    const struct {
        float value;
        float dpi;
        int expected;
    } cases[] = {
        {10.0f, 96.0f, 10},   {0.0f, 144.0f, 0},   {1.0f, 144.0f, 1},    {1.01f, 144.0f, 2},
        {3.0f, 144.0f, 4},    {-1.0f, 144.0f, -1}, {-1.01f, 144.0f, -2}, {-3.0f, 144.0f, -4},
        {-10.0f, 96.0f, -10}, {0.49f, 96.0f, 0},   {0.5f, 96.0f, 0},     {0.52f, 96.0f, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.expected) << c.value << " at " << c.dpi;
    }
}

// States 4, 3 and 1 have a string; -1 stands for none and also covers the gaps at 0 and 2 and
// values outside the range.
TEST(GetProgressStringId, KnowsTheThreeProgressStates) {
    const std::pair<int, int> cases[] = {{4, 218}, {3, 219}, {1, 220}, {0, -1}, {2, -1},
                                         {5, -1},  {6, -1},  {-1, -1}, {7, -1}};
    for (const auto& [state, id] : cases) {
        EXPECT_EQ(GetProgressStringId(state), id) << state;
    }
}

TEST(GetProgressStringId, ConcurrentFirstCallersAllSeeTheWholeTable) {
    constexpr int Callers = 8;
    std::latch start(Callers);
    // Sized before the threads start and never resized, so each thread can append to its own inner
    // vector without a lock.
    std::vector<std::vector<int>> seen(Callers);
    std::vector<std::thread> callers;
    for (int i = 0; i < Callers; ++i) {
        // The index is captured by value because the loop goes on changing it; the latch and the
        // results are captured by reference and outlive the threads, which are joined below.
        callers.emplace_back([&, i] {
            // Holds each thread until all eight have arrived, so that their first calls overlap as
            // much as possible.
            start.arrive_and_wait();
            for (const int state : {4, 3, 1, 2}) {
                seen[i].push_back(GetProgressStringId(state));
            }
        });
    }
    // The results may be read only after the joins, which also make the threads' writes visible
    // here.
    for (auto& caller : callers) {
        caller.join();
    }
    for (const auto& ids : seen) {
        EXPECT_EQ(ids, (std::vector<int>{218, 219, 220, -1}));
    }
}

// A fresh desktop, no library windows and the default theme, before and after.
class DisplayTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // Runs after the base set-up, and TearDown undoes the two in reverse order, so the library
        // is reset while the simulated desktop still exists.
        OQ::sim::reset();
    }
    void TearDown() override {
        OQ::sim::reset();
        SimDesktopTest::TearDown();
    }
};

using SetSkinThemeByNameTest = DisplayTest;

// The whole name has to match apart from case. An unknown name, an empty one and "Dark " with its
// trailing space select the default theme instead of keeping the current one.
TEST_F(SetSkinThemeByNameTest, MatchesDisplayNamesIgnoringCase) {
    const std::pair<const wchar_t*, SkinColorUtils::ThemeType> cases[] = {
        {L"Dark", SkinColorUtils::Dark},
        {L"highcontrast", SkinColorUtils::HighContrast},
        {L"HIGHCONTRAST", SkinColorUtils::HighContrast},
        {L"Distinct", SkinColorUtils::Distinct},
        {L"light", SkinColorUtils::Light},
        {L"Default", SkinColorUtils::Default},
        {L"Sepia", SkinColorUtils::Default},
        {L"", SkinColorUtils::Default},
        {L"Dark ", SkinColorUtils::Default},
    };
    for (const auto& [name, type] : cases) {
        // Start from another theme, so that each case shows a change.
        SkinColorUtils::SetCurrentTheme(type == SkinColorUtils::Distinct ? SkinColorUtils::Dark
                                                                         : SkinColorUtils::Distinct);
        SetSkinThemeByName(name);
        EXPECT_EQ(SkinColorUtils::GetCurrentTheme(), type) << PlekCoreUtils::toString(name);
    }
}

// Library windows over recording native windows.
class WindowDpiTest : public DisplayTest {
protected:
    // A library window with the DPI over a native window at (100, 50) of 300 x 300.
    OQ::CVexaWindow Create(int dpi) {
        return OQ::CVexaWindow(OQ::sim::createWindow(m_windows.Create(100, 50, 300, 300), dpi));
    }

    // Declared before m_windows and therefore destroyed after it, so a message arriving while the
    // windows are torn down still finds the vector alive.
    std::vector<std::pair<WPARAM, RECT>> m_dpiChanges;
    RecordingWindowClass m_windows{[this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DPICHANGED) {
            // The rectangle is copied at once, since the pointer in lParam is good only while the
            // message is being handled.
            m_dpiChanges.emplace_back(wParam, *reinterpret_cast<const RECT*>(lParam));
        }
    }};
};

// Both a missing window and a window reporting 0 fall back to 96, which keeps later divisions by
// the DPI meaningful.
TEST_F(WindowDpiTest, UnknownDpiCountsAsNinetySix) {
    EXPECT_EQ(GetWindowDpi(OQ::CVexaWindow()), 96);
    EXPECT_EQ(GetWindowDpi(Create(0)), 96);
    EXPECT_EQ(GetWindowDpi(Create(144)), 144);
}

// Position and size are both scaled by new DPI / window DPI. From 144 to 96, left 100 becomes
// 66.67 and gives 67, top 50 becomes 33.33 and gives 33, and right 400 becomes 266.67 and gives
// 267. An unchanged DPI still sends the message.
TEST_F(WindowDpiTest, RescalingSendsTheNewDpiAndTheScaledRectangle) {
    const struct {
        int windowDpi;
        int newDpi;
        RECT expected;
    } cases[] = {
        {144, 144, {100, 50, 400, 350}},  // its own DPI: same size, laid out again
        {0, 144, {150, 75, 600, 525}},    // unknown DPI scales from 96
        {144, 96, {67, 33, 267, 233}},    // MulDiv rounds to the nearest
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the size check counts the messages of this rescaling
        // alone.
        m_dpiChanges.clear();
        RescaleWindowForDpi(Create(c.windowDpi), c.newDpi);
        ASSERT_EQ(m_dpiChanges.size(), 1u) << c.windowDpi << " to " << c.newDpi;
        const auto& [wParam, rect] = m_dpiChanges.front();
        // WM_DPICHANGED carries the horizontal DPI in the low word and the vertical one in the
        // high word; both must be the new value.
        EXPECT_EQ(LOWORD(wParam), c.newDpi);
        EXPECT_EQ(HIWORD(wParam), c.newDpi);
        EXPECT_EQ(rect.left, c.expected.left);
        EXPECT_EQ(rect.top, c.expected.top);
        EXPECT_EQ(rect.right, c.expected.right);
        EXPECT_EQ(rect.bottom, c.expected.bottom);
    }
}

// A target DPI of zero or below is refused before any message, as is an empty window even with a
// valid DPI.
TEST_F(WindowDpiTest, NoDpiOrNoWindowSendsNothing) {
    const auto window = Create(144);
    RescaleWindowForDpi(window, 0);
    RescaleWindowForDpi(window, -96);
    RescaleWindowForDpi(OQ::CVexaWindow(), 144);
    EXPECT_TRUE(m_dpiChanges.empty());
}

// GetUXModel over a real bootstrap file in a temporary directory.
struct UXModelCase {
    const char* name;
    bool override;
    // An absent optional leaves the key unset, which is different from setting it to an empty
    // text.
    std::optional<std::wstring> userSet;     // "UXModelUserSet"
    std::optional<std::wstring> configured;  // "UXModel" in the configuration
    std::optional<std::string> bootstrap;    // the bootstrap file; none when absent
    bool modern;
};

// Lets GoogleTest name the case in a failure instead of dumping the bytes of the struct.
void PrintTo(const UXModelCase& c, std::ostream* out) { *out << c.name; }

class UXModelTest : public SimDesktopTest, public ::testing::WithParamInterface<UXModelCase> {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // Points the lookup at this test's own folder, so a bootstrap file exists only if the test
        // writes one.
        PlekCoreUtils::sim::setBootstrapDirectory(m_bootstrapDirectory.path().string());
    }
    void TearDown() override {
        PlekCoreUtils::sim::reset();
        SimDesktopTest::TearDown();
    }

    void Prepare(const UXModelCase& c) {
        if (c.userSet) {
            m_framework.config()->set(L"UXModelUserSet", *c.userSet);
        }
        if (c.configured) {
            m_framework.config()->set(L"UXModel", *c.configured);
        }
        if (c.bootstrap) {
            m_bootstrapDirectory.write(std::string(PlekCoreUtils::sim::BootstrapFileName), *c.bootstrap);
        }
    }

    TestFolder m_bootstrapDirectory{"bootstrap"};
    QarnUnified::sim::SimServiceFactory m_framework;
};

// The first source that has a value decides: the override, then the user's choice, the
// configuration and the bootstrap file. With the user on "Classic" and both others on "Modern",
// the answer is classic.
TEST_P(UXModelTest, FollowsTheUserThenTheConfigurationThenTheBootstrapFile) {
    Prepare(GetParam());
    EXPECT_EQ(GetUXModel(GetParam().override, m_framework.config()), GetParam().modern);
}

// Unrecognised text and missing text differ: "Compact" in the configuration means classic, whereas
// a bootstrap file that is absent, lacks the key or has an empty value means modern. The case
// names become test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Precedence, UXModelTest,
    ::testing::Values(
        UXModelCase{"OverrideWinsOverEverything", true, L"Classic", L"Classic", "UXModel=Classic\n", true},
        UXModelCase{"UserChoiceWinsOverConfiguration", false, L"Classic", L"Modern", "UXModel=Modern\n",
                    false},
        UXModelCase{"UserChoiceIgnoresCase", false, L"mODERN", L"Classic", "UXModel=Classic\n", true},
        UXModelCase{"ConfigurationWinsOverBootstrap", false, std::nullopt, L"Classic", "UXModel=Modern\n",
                    false},
        UXModelCase{"ConfigurationIgnoresCase", false, std::nullopt, L"MODERN", "UXModel=Classic\n", true},
        UXModelCase{"OtherTextIsClassic", false, std::nullopt, L"Compact", std::nullopt, false},
        UXModelCase{"BootstrapWhenNotConfigured", false, std::nullopt, std::nullopt, "UXModel=Classic\n",
                    false},
        UXModelCase{"BootstrapIgnoresCase", false, std::nullopt, std::nullopt, "UXModel = modern\n", true},
        UXModelCase{"BootstrapWithoutKeyIsModern", false, std::nullopt, std::nullopt, "Other=Classic\n",
                    true},
        UXModelCase{"BootstrapWithEmptyValueIsModern", false, std::nullopt, std::nullopt, "UXModel=\n", true},
        UXModelCase{"NothingAnywhereIsModern", false, std::nullopt, std::nullopt, std::nullopt, true}),
    [](const ::testing::TestParamInfo<UXModelCase>& param) { return std::string(param.param.name); });

using UXModelReadingTest = UXModelTest;

// The fixture is reused here without parameters, so these tests must not call GetParam(). The
// empty key list proves that the override returns before the configuration is consulted.
TEST_F(UXModelReadingTest, OverrideReadsNoConfiguration) {
    EXPECT_TRUE(GetUXModel(true, m_framework.config()));
    EXPECT_TRUE(m_framework.config()->keysUsed().empty());
}

// A null configuration skips both the user's and the configured value without failing.
TEST_F(UXModelReadingTest, WithoutConfigurationServiceTheBootstrapFileDecides) {
    m_bootstrapDirectory.write(std::string(PlekCoreUtils::sim::BootstrapFileName), "UXModel=Classic\n");
    EXPECT_FALSE(GetUXModel(false, nullptr));
}

}  // namespace
