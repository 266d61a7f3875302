// The presence menu's entries, its current entry and its rows, as values.

#include "hubwindow/tray/traymenuentries.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using traymenu::Entry;
using traymenu::Option;
using traymenu::Presence;
using traymenu::Row;
using Options = std::vector<std::optional<Option>>;

// A standard option carries an empty presence text; its wide name is what the menu shows.
Option Standard(std::int32_t state, const wchar_t* name) { return Option{{state, ""}, name}; }
// The narrow text belongs to the presence that is compared with the user's own, the wide one to
// the menu. They are separate arguments so that a test can make them disagree.
Option Custom(std::int32_t state, const char* text, const wchar_t* wide) {
    return Option{{state, text}, wide};
}

// The three standard options fill positions 0 to 2, so the first custom status that a test appends
// has option index 3.
Options StandardOptions() {
    return {Standard(0, L"Available"), Standard(4, L"Away"), Standard(2, L"Do Not Disturb")};
}

// Reduces entries to their command ids in menu order, for the tests where kind and text do not
// matter.
std::vector<UINT> Ids(const std::vector<Entry>& entries) {
    std::vector<UINT> ids;
    for (const Entry& entry : entries) {
        ids.push_back(entry.commandId);
    }
    return ids;
}

TEST(TrayMenuEntries, CustomStatusesFollowTheirStateNumberedInListOrder) {
    Options options = StandardOptions();
    options.push_back(Custom(4, "Lunch", L"Lunch"));
    options.push_back(Custom(2, "Focus", L"Focus"));
    options.push_back(Custom(0, "Here", L"Here"));
    const std::vector<Entry> entries = traymenu::Entries(options, true);
    // Each entry holds its command id, its kind, its text and its index in the options. Custom ids
    // count up from 11025 in list order, before the grouping: Lunch at index 3 gets 11025, Focus
    // 11026 and Here 11027, though Here moves up behind Available.
    EXPECT_EQ(entries, (std::vector<Entry>{{40534, 0, L"Available", 0},
                                           {11027, 0, L"Here", 5},
                                           {40535, 1, L"Away", 1},
                                           {11025, 1, L"Lunch", 3},
                                           {40536, 2, L"Do Not Disturb", 2},
                                           {11026, 2, L"Focus", 4}}));
}

TEST(TrayMenuEntries, BlankOrMissingCustomStatusesGetNoEntryAndNoNumber) {
    Options options = StandardOptions();
    options.push_back(Custom(0, "", L""));
    options.push_back(Custom(0, "  \t", L"  \t"));
    options.push_back(std::nullopt);
    options.push_back(Custom(0, " Here ", L" Here "));
    const std::vector<Entry> entries = traymenu::Entries(options, true);
    // The two blank texts and the empty slot use up no id, so " Here " at option index 6 still
    // gets 11025, the first custom number.
    EXPECT_EQ(Ids(entries), (std::vector<UINT>{40534, 11025, 40535, 40536}));
    EXPECT_EQ(entries[1].text, L" Here ");  // kept as the service gives it
}

TEST(TrayMenuEntries, WithoutDoNotDisturbNoEntryOfItsStateButCustomNumbersStay) {
    Options options = StandardOptions();
    options.push_back(Custom(2, "Focus", L"Focus"));
    options.push_back(Custom(4, "Lunch", L"Lunch"));
    // Focus is hidden together with its state but keeps 11025, so Lunch is 11026 with either flag
    // and a command id means the same status in both menus.
    EXPECT_EQ(Ids(traymenu::Entries(options, false)), (std::vector<UINT>{40534, 40535, 11026}));
    EXPECT_EQ(Ids(traymenu::Entries(options, true)), (std::vector<UINT>{40534, 40535, 11026, 40536, 11025}));
}

TEST(TrayMenuEntries, AMissingStandardOptionIsLeftOutAndAnUnknownStateIsAvailableKind) {
    const Options options = {std::nullopt, Standard(7, L""), Standard(2, L"Do Not Disturb")};
    // The kind follows the state and not the slot: state 7 in the second slot becomes kind 0 and
    // gets the id 0xFFFFFFFF. Its empty name does not remove it, unlike the blank text of a custom
    // status, and its option index stays 1 although the slot before it is empty.
    EXPECT_EQ(traymenu::Entries(options, true),
              (std::vector<Entry>{{0xFFFFFFFF, 0, L"", 1}, {40536, 2, L"Do Not Disturb", 2}}));
}

TEST(TrayMenuEntries, TheCurrentEntryHasTheOwnPresencesStateAndText) {
    Options options = StandardOptions();
    options.push_back(Custom(4, "Lunch", L"Lunch"));
    options.push_back(Custom(0, "", L""));  // no entry, even though it matches available
    const std::vector<Entry> entries = traymenu::Entries(options, true);
    struct Case {
        const char* name;
        std::optional<Presence> own;
        std::optional<UINT> current;
    };
    // State and text must both match, and the text is compared with regard to case, so "lunch"
    // does not find Lunch. Without a match there is no current entry, not a fallback to the
    // standard entry of the same state.
    const Case cases[] = {
        {"available", Presence{0, ""}, 40534},
        {"custom", Presence{4, "Lunch"}, 11025},
        {"text differs", Presence{4, "lunch"}, std::nullopt},
        {"state differs", Presence{2, "Lunch"}, std::nullopt},
        {"no own presence", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // An entry has an option index in place of a presence, so the entries and the options
        // passed here must belong together.
        EXPECT_EQ(traymenu::CurrentCommandId(entries, options, c.own), c.current) << c.name;
    }
}

TEST(TrayMenuEntries, AnEqualCustomStatusComesBeforeTheStandardOneByItsLowerId) {
    Options options = StandardOptions();
    // The narrow text is empty but the wide one is not, and the status still gets an entry:
    // blankness is judged by the wide text.
    options.push_back(Custom(4, "", L" x"));  // a custom status whose presence equals away
    const std::vector<Entry> entries = traymenu::Entries(options, true);
    // Away with 40535 and the custom status with 11025 both match. Away stands first in the menu,
    // so the choice goes by the lower id and not by position.
    EXPECT_EQ(traymenu::CurrentCommandId(entries, options, Presence{4, ""}), 11025u);
}

TEST(TrayMenuEntries, RowsSeparateTheKindsAndTickTheCurrentEntry) {
    Options options = StandardOptions();
    options.push_back(Custom(4, "Lunch", L"Lunch"));
    options.push_back(Custom(2, "Focus", L"Focus"));
    const std::vector<Entry> entries = traymenu::Entries(options, true);
    // A row is a separator flag, an index into the entries and a number that is the entry's kind,
    // or 4 for the current one. Lunch is entry 2 of kind 1 and shows 4 because 11025 is current;
    // the others keep 0, 1, 2 and 2.
    EXPECT_EQ(traymenu::PresenceRows(entries, 11025u), (std::vector<Row>{{false, 0, 0},
                                                                         {true, 0, 0},
                                                                         {false, 1, 1},
                                                                         {false, 2, 4},
                                                                         {true, 0, 0},
                                                                         {false, 3, 2},
                                                                         {false, 4, 2}}));
    // No separator for a group that is missing; one before a first group that is not
    // the available one.
    const std::vector<Entry> withoutAvailable = {{40535, 1, L"Away", 1}, {40536, 2, L"Do Not Disturb", 2}};
    // Indexes count within the vector that is passed, so Away is row index 0 here. With no current
    // entry both rows keep their kinds, 1 and 2.
    EXPECT_EQ(traymenu::PresenceRows(withoutAvailable, std::nullopt),
              (std::vector<Row>{{true, 0, 0}, {false, 0, 1}, {true, 0, 0}, {false, 1, 2}}));
}

}  // namespace
