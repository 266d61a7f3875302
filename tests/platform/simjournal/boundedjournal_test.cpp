#include "simjournal/boundedjournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using simjournal::BoundedJournal;

// Each case: the capacity, how many entries were recorded (0, 1, 2 ...), what is kept and
// how many went.
TEST(BoundedJournalTest, KeepsTheLastEntriesAndCountsTheOnesItLetGo) {
    struct Case {
        std::size_t capacity;
        int recorded;
        std::vector<int> kept;
        std::size_t dropped;
    };
    const Case cases[] = {
        {3, 0, {}, 0}, {3, 2, {0, 1}, 0}, {3, 3, {0, 1, 2}, 0}, {3, 7, {4, 5, 6}, 4}, {0, 2, {}, 2},
    };
    for (const Case& c : cases) {
        BoundedJournal<int> journal(c.capacity);
        for (int i = 0; i < c.recorded; ++i) {
            journal.push_back(i);
        }
        EXPECT_EQ(journal, c.kept) << c.capacity << " " << c.recorded;
        EXPECT_EQ(journal.toVector(), c.kept) << c.capacity << " " << c.recorded;
        EXPECT_EQ(journal.dropped(), c.dropped) << c.capacity << " " << c.recorded;
    }
}

TEST(BoundedJournalTest, KeepsTenThousandEntriesUnlessToldOtherwise) {
    BoundedJournal<std::string> journal;
    for (std::size_t i = 0; i <= simjournal::kKeptEntries; ++i) {
        journal.push_back(std::to_string(i));
    }
    EXPECT_EQ(journal.size(), 10000u);
    EXPECT_EQ(journal.front(), "1");
    EXPECT_EQ(journal.back(), "10000");
    EXPECT_EQ(journal[1], "2");
    EXPECT_EQ(journal.dropped(), 1u);
}

TEST(BoundedJournalTest, ClearForgetsTheEntriesAndTheCountOfThoseDropped) {
    BoundedJournal<int> journal(1);
    journal.push_back(1);
    journal.push_back(2);
    journal.clear();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(journal.dropped(), 0u);
    journal.push_back(3);
    EXPECT_EQ(journal, std::vector<int>{3});
}

// A reader remembers how many were recorded and reads what came after, also once the
// journal drops entries; what went before it looked again is lost, and a journal cleared
// since gives all it keeps. Reading with readSince starts the next look where it ended.
TEST(BoundedJournalTest, SinceGivesWhatWasRecordedAfterTheReaderLooked) {
    struct Case {
        const char* name;
        int before;  // recorded before the reader looks
        int after;   // recorded after it
        bool cleared;
        std::vector<int> read;
    };
    const Case cases[] = {
        {"nothing new", 2, 0, false, {}},
        {"new entries", 1, 2, false, {1, 2}},
        {"the journal dropped older ones", 3, 2, false, {3, 4}},
        {"some of the new ones went too", 1, 5, false, {3, 4, 5}},
        {"cleared", 2, 1, true, {2}},
    };
    for (const Case& c : cases) {
        BoundedJournal<int> journal(3);
        int next = 0;
        for (; next < c.before; ++next) {
            journal.push_back(next);
        }
        const std::size_t looked = journal.recorded();
        if (c.cleared) {
            journal.clear();
        }
        for (int i = 0; i < c.after; ++i, ++next) {
            journal.push_back(next);
        }
        EXPECT_EQ(journal.since(looked), c.read) << c.name;
        EXPECT_EQ(journal.recorded(), journal.size() + journal.dropped()) << c.name;
        // Reading moves the reader's count on: its next look finds nothing new.
        std::size_t mark = looked;
        EXPECT_EQ(journal.readSince(mark), c.read) << c.name;
        EXPECT_EQ(mark, journal.recorded()) << c.name;
        EXPECT_TRUE(journal.readSince(mark).empty()) << c.name;
    }
}

}  // namespace
