// The advanced settings dialog's own Tab and Shift+Tab order and the groups a screen
// reader is told about.

#include "signin/advancedsettings/manualdialogfocus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Stop = ManualFocusStop;
using Group = ManualFocusGroup;

constexpr ManualFocusPosition kOnAutomatic{.onAutomatic = true};
// The checked "Automatic" is at once the checked radio of the account list, so both flags are set.
// This matters for Shift+Tab: from here it goes to Cancel, while from an unchecked "Automatic" the
// library's order applies.
constexpr ManualFocusPosition kOnCheckedAutomatic{.onAutomatic = true, .onAccountRadio = true};
constexpr ManualFocusPosition kOnAccount{.onAccountRadio = true};
constexpr ManualFocusPosition kOnDefault{.onDefaultServers = true};
constexpr ManualFocusPosition kOnListed{.onListedServers = true};
constexpr ManualFocusPosition kOnSave{.onSave = true};
constexpr ManualFocusPosition kOnCancel{.onCancel = true};
// Focus on something that is none of the named stops, such as an address edit.
constexpr ManualFocusPosition kElsewhere{};

// Stands for a server radio that does not exist, as with "Automatic", which has no server screen.
// The four states below start with true because their radio is there; the second value is checked
// and the third enabled.
constexpr ManualRadioState kNoRadio{};
constexpr ManualRadioState kChecked{true, true, true};
constexpr ManualRadioState kUnchecked{true, false, true};
constexpr ManualRadioState kDisabledUnchecked{true, false, false};
constexpr ManualRadioState kDisabledChecked{true, true, false};

// "Automatic" checked: it is the checked radio of the list, without a server screen.
constexpr ManualFocusState kAutomatic{true, true, kNoRadio, kNoRadio, false};
// An account type with its default servers, and with its listed servers.
constexpr ManualFocusState kDefaults{false, true, kChecked, kUnchecked, false};
constexpr ManualFocusState kListed{false, true, kUnchecked, kChecked, false};
// Differs from kListed in the last flag alone, which says that Save is enabled. With it Tab leaves
// the default servers for Save, without it for Cancel.
constexpr ManualFocusState kListedSavable{false, true, kUnchecked, kChecked, true};
constexpr ManualFocusState kDefaultsSavable{false, true, kChecked, kUnchecked, true};
// An account type without servers: both of its radios disabled.
constexpr ManualFocusState kNoServers{false, true, kDisabledChecked, kDisabledUnchecked, false};
// Nothing checked in the account list.
constexpr ManualFocusState kNothingChecked{false, false, kNoRadio, kNoRadio, false};

struct Case {
    std::string name;
    ManualFocusPosition position;
    ManualFocusState state;
    // The expected answer: whether the dialog moves the focus itself, where to, and which group
    // the screen reader hears of. An empty move leaves the key to the library. {false, None,
    // group} announces the group but lets the library move, and {true, None, group} takes the key
    // without naming a stop.
    ManualFocusMove move;
};

// Forward, the ring runs from the account list to the checked server radio, then to Save if
// enabled or else Cancel, and back to the account list. A group is named when the focus enters it,
// not when it goes to Save or Cancel. A disabled default radio that is checked still counts as the
// target here, unlike with Shift+Tab.
TEST(ManualDialogFocusTest, TabOrder) {
    const Case cases[] = {
        {"automatic to Cancel while Save is disabled", kOnCheckedAutomatic, kAutomatic, {true, Stop::Cancel}},
        {"automatic to Save once enabled", kOnAutomatic, kDefaultsSavable, {true, Stop::Save}},
        {"account to its default servers",
         kOnAccount,
         kDefaults,
         {true, Stop::DefaultServers, Group::LoginServerGroup}},
        {"account to its listed servers",
         kOnAccount,
         kListed,
         {true, Stop::ListedServers, Group::LoginServerGroup}},
        {"account whose default radio is disabled but checked",
         kOnAccount,
         kNoServers,
         {true, Stop::DefaultServers, Group::LoginServerGroup}},
        {"default servers to Cancel", kOnDefault, kDefaults, {true, Stop::Cancel}},
        {"default servers to Save", kOnDefault, kDefaultsSavable, {true, Stop::Save}},
        {"Cancel back round to automatic",
         kOnCancel,
         kAutomatic,
         {true, Stop::Automatic, Group::AccountGroup}},
        {"Cancel back round to the account",
         kOnCancel,
         kListed,
         {true, Stop::AccountRadio, Group::AccountGroup}},
        {"Cancel with nothing checked", kOnCancel, kNothingChecked, {true, Stop::None, Group::AccountGroup}},
        {"listed servers: the library's order", kOnListed, kListed, {}},
        {"Save: the library's order", kOnSave, kListedSavable, {}},
        {"an address edit: the library's order", kElsewhere, kListed, {}},
    };
    for (const Case& c : cases) {
        // The last argument is the Shift state. Stop, group and the moved flag are compared
        // together, so a right target with a missing announcement fails too.
        EXPECT_EQ(ManualTabMove(c.position, c.state, false), c.move) << c.name;
    }
}

// Backward, the server radios are entered from Save, or from Cancel while Save is disabled; with
// Save enabled, Cancel is left to the library. The two server radios differ: the dialog focuses
// the default one itself but just announces the listed one. Disabled radios are passed over, so
// kNoServers leads from Cancel to the account. With nothing checked the target is "Automatic",
// where forward Tab names no stop.
TEST(ManualDialogFocusTest, ShiftTabOrder) {
    const Case cases[] = {
        {"account back to Cancel", kOnAccount, kListed, {true, Stop::Cancel}},
        {"checked automatic back to Cancel", kOnCheckedAutomatic, kAutomatic, {true, Stop::Cancel}},
        {"unchecked automatic: the library's order", kOnAutomatic, kListed, {}},
        {"default servers back to the account",
         kOnDefault,
         kDefaults,
         {true, Stop::AccountRadio, Group::AccountGroup}},
        {"listed servers back to the account",
         kOnListed,
         kListed,
         {true, Stop::AccountRadio, Group::AccountGroup}},
        {"Cancel with Save enabled: the library's order", kOnCancel, kListedSavable, {}},
        {"Cancel into checked listed servers: announced, the library moves",
         kOnCancel,
         kListed,
         {false, Stop::None, Group::LoginServerGroup}},
        {"Save into checked listed servers",
         kOnSave,
         kListedSavable,
         {false, Stop::None, Group::LoginServerGroup}},
        {"Cancel to the default servers",
         kOnCancel,
         kDefaults,
         {true, Stop::DefaultServers, Group::LoginServerGroup}},
        {"Save to the default servers",
         kOnSave,
         kDefaultsSavable,
         {true, Stop::DefaultServers, Group::LoginServerGroup}},
        {"Cancel past disabled radios to the account",
         kOnCancel,
         kNoServers,
         {true, Stop::AccountRadio, Group::AccountGroup}},
        // The checked radio of the list is "Automatic" itself.
        {"Cancel to the checked automatic",
         kOnCancel,
         kAutomatic,
         {true, Stop::AccountRadio, Group::AccountGroup}},
        {"Cancel with nothing checked to automatic",
         kOnCancel,
         kNothingChecked,
         {true, Stop::Automatic, Group::AccountGroup}},
        {"an address edit: the library's order", kElsewhere, kListed, {}},
    };
    // The name in the message tells which row failed, as EXPECT_EQ lets the loop go on to the
    // remaining rows.
    for (const Case& c : cases) {
        EXPECT_EQ(ManualTabMove(c.position, c.state, true), c.move) << c.name;
    }
}

}  // namespace
