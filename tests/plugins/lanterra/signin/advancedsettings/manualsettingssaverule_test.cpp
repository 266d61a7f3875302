// When the advanced settings dialog lets the user save, and the texts of a server
// screen's two choices.

#include "signin/advancedsettings/manualsettingssaverule.h"

#include <gtest/gtest.h>

#include <string>

#include "signin/advancedsettings/manualserverchoicetext.h"

namespace {

// The values are, in order, whether the address is required, whether the row has its edit control,
// and the length of the text in that edit.
constexpr ManualServerRowState kFilledRequired{true, true, 12};
constexpr ManualServerRowState kEmptyRequired{true, true, 0};
constexpr ManualServerRowState kRequiredWithoutEdit{true, false, 0};
constexpr ManualServerRowState kEmptyOptional{false, true, 0};

TEST(ManualSettingsSaveRuleTest, SaveNeedsAChangeAndACompleteChoice) {
    struct Case {
        std::string name;
        ManualSaveState state;
        bool enabled;
    };
    // The state reads: changed, automatic, account chosen, default servers, rows. "nothing
    // changed" is refused for its first flag alone and "no account type chosen yet" for its third,
    // since the other values would let the save through. The empty required row in "automatic" and
    // "default servers" shows that rows count only when the listed servers are used.
    const Case cases[] = {
        {"nothing changed", {false, true, true, true, {kFilledRequired}}, false},
        {"automatic", {true, true, false, false, {kEmptyRequired}}, true},
        {"automatic before any screen was chosen", {true, true, false, false, {}}, true},
        {"no account type chosen yet", {true, false, false, true, {kFilledRequired}}, false},
        {"default servers", {true, false, true, true, {kEmptyRequired}}, true},
        {"listed servers all filled", {true, false, true, false, {kFilledRequired, kFilledRequired}}, true},
        {"listed servers, one required empty",
         {true, false, true, false, {kFilledRequired, kEmptyRequired}},
         false},
        {"listed servers, a required row without its edit",
         {true, false, true, false, {kRequiredWithoutEdit}},
         false},
        {"listed servers, an optional row empty",
         {true, false, true, false, {kFilledRequired, kEmptyOptional}},
         true},
        {"listed servers, no rows", {true, false, true, false, {}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsManualSaveEnabled(c.state), c.enabled) << c.name;
    }
}

TEST(ManualServerChoiceTextTest, OneServerOrNoneIsSingularMoreArePlural) {
    struct Case {
        std::size_t servers;
        UINT defaultText;
        UINT listedText;
    };
    // The switch lies between 1 and 2: no server takes the singular 186 and 188 just as one does,
    // and two servers take 187 and 189 just as five do.
    for (const Case c : {Case{0, 186, 188}, Case{1, 186, 188}, Case{2, 187, 189}, Case{5, 187, 189}}) {
        EXPECT_EQ(DefaultServersTextId(c.servers), c.defaultText) << c.servers;
        EXPECT_EQ(ListedServersTextId(c.servers), c.listedText) << c.servers;
    }
}

}  // namespace
