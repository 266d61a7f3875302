// The localisation helper over the string sets built into this test executable
// (tests/platform/oq/resources): en and de sets, a French set that does not parse and a
// Dutch set with the wrong root element.

#include "oq/vexalocalizationhelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oq/sim.h"
#include "support/testmodule.h"

namespace {

// The language set through the simulation outlives a test, so it is put back after each one;
// otherwise the tests that set none would depend on the order of running.
class LocalizationTest : public ::testing::Test {
protected:
    void TearDown() override { OQ::sim::resetLanguage(); }
};

TEST_F(LocalizationTest, PicksTheCurrentLanguageAndFallsBackToEnglishPerString) {
    struct Case {
        const char* language;
        UINT id;
        std::string expected;
    };
    // The language code matches in either case ("DE"). Id 3 is missing in German and comes from
    // the English set, but the fallback goes one way: id 5 exists in German and is empty in
    // English. A language with no usable set (it, fr, nl) acts like English, and an id found
    // nowhere (99) gives an empty text.
    const Case cases[] = {
        {"en", 1, "Hello"}, {"de", 1, "Hallo"}, {"DE", 1, "Hallo"}, {"de", 3, "Only in English"},
        {"de", 5, "Grüße"}, {"en", 5, ""},      {"it", 1, "Hello"}, {"fr", 1, "Hello"},
        {"nl", 1, "Hello"}, {"de", 99, ""},
    };
    for (const Case& c : cases) {
        OQ::sim::setLanguage(c.language);
        EXPECT_EQ(VEXALocalizationHelper::GetLocalizedString(TestModule(), c.id), c.expected)
            << c.language << " " << c.id;
    }
}

TEST_F(LocalizationTest, StartsInEnglish) {
    EXPECT_EQ(VEXALocalizationHelper::GetLocalizedString(TestModule(), 1), "Hello");
    // Moves away from English first, so that the reset has something to undo.
    OQ::sim::setLanguage("de");
    OQ::sim::resetLanguage();
    EXPECT_EQ(VEXALocalizationHelper::GetLocalizedString(TestModule(), 1), "Hello");
}

TEST_F(LocalizationTest, ReadsTheSetAsWritten) {
    struct Case {
        const char* what;
        UINT id;
        std::string expected;
    };
    // A duplicate id keeps its first text, and an element that cannot be used leaves its id empty
    // without spoiling the rest of the set.
    const Case cases[] = {
        {"blanks, line break and tab kept", 6, "  two\nlines\tand a tab  "},
        {"the first of two elements with one id", 7, "first of two"},
        {"an id that is no number is passed over", 8, ""},
        {"elements of other names are passed over", 9, ""},
        {"character data", 10, "<kept> & unparsed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VEXALocalizationHelper::GetLocalizedString(TestModule(), c.id), c.expected) << c.what;
    }
}

TEST_F(LocalizationTest, FormattingLookupDecodesPercent26AndFillsPercentSOnly) {
    struct Case {
        const char* language;
        UINT id;
        std::vector<std::wstring> arguments;
        std::wstring expected;
    };
    // With fewer arguments than %s places, none is filled and "%%" stays doubled, as for id 12
    // without arguments; surplus arguments are ignored. Id 4 has no %s, so its "%%" becomes "%"
    // even with an empty list, while %d, %n and %ls stay as they are. %26 is decoded in both
    // cases, but not inside an argument ("a%26" stays) nor where it follows another percent sign.
    const Case cases[] = {
        {"en", 2, {L"Ann", L"desk"}, L"Ann signed in on desk"},
        {"de", 2, {L"Ann", L"desk"}, L"Ann hat sich auf desk angemeldet"},
        {"en", 2, {L"Ann"}, L"%s signed in on %s"},
        {"en", 2, {}, L"%s signed in on %s"},
        {"en", 1, {L"surplus"}, L"Hello"},
        {"en", 4, {}, L"100% sure, %d times %n %ls"},
        {"en", 4, {L"unused"}, L"100% sure, %d times %n %ls"},
        {"de", 5, {}, L"Grüße"},
        {"en", 11, {}, L"&Refresh configuration"},
        {"en", 12, {L"a%26"}, L"%26 is &, a%26& %2"},
        {"en", 12, {}, L"%%26 is &, %s& %2"},
    };
    for (const Case& c : cases) {
        OQ::sim::setLanguage(c.language);
        EXPECT_EQ(VEXALocalizationHelper::GetLocalizedCString(TestModule(), c.id, c.arguments), c.expected)
            << c.language << " " << c.id;
    }
    OQ::sim::setLanguage("en");
    // Leaving the arguments out gives the same text as the empty list above.
    EXPECT_EQ(VEXALocalizationHelper::GetLocalizedCString(TestModule(), 4), L"100% sure, %d times %n %ls");
}

TEST_F(LocalizationTest, UnformattedLookupsKeepPlaceholdersAndEscapes) {
    EXPECT_EQ(VEXALocalizationHelper::GetUnformattedLocalizedCString(TestModule(), 4),
              L"100%% sure, %d times %n %ls");
    EXPECT_EQ(VEXALocalizationHelper::GetUnformattedLocalizedCString(TestModule(), 11),
              L"%26Refresh configuration");
    // The narrow lookup does not decode either, so its callers see %26 and not "&".
    EXPECT_EQ(VEXALocalizationHelper::GetLocalizedString(TestModule(), 11), "%26Refresh configuration");
    OQ::sim::setLanguage("de");
    EXPECT_EQ(VEXALocalizationHelper::GetUnformattedLocalizedCString(TestModule(), 5), L"Grüße");
}

TEST_F(LocalizationTest, ModuleWithoutStringSetsGivesEmptyTexts) {
    // Its address serves as a module handle that is not null but belongs to no module with string
    // sets.
    static char otherModuleImage = 0;
    const HINSTANCE modules[] = {nullptr, reinterpret_cast<HINSTANCE>(&otherModuleImage)};
    for (const HINSTANCE module : modules) {
        EXPECT_EQ(VEXALocalizationHelper::GetLocalizedString(module, 1), "");
        EXPECT_EQ(VEXALocalizationHelper::GetUnformattedLocalizedCString(module, 1), L"");
        EXPECT_EQ(VEXALocalizationHelper::GetLocalizedCString(module, 1, {L"x"}), L"");
    }
}

}  // namespace
