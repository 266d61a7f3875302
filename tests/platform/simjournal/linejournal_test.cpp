// The lines a simulated service records: the last ones kept, equal lines shared, and a
// worker recording while another thread reads, as the framework's workers do.

#include "simjournal/linejournal.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using simjournal::LineJournal;

TEST(LineJournalTest, KeepsTheLastLinesAndReadsWhatIsNewSinceALook) {
    LineJournal journal(2);
    journal.record("SystemService.getAccount()");
    const std::size_t looked = journal.recorded();
    journal.record("LifeCycle.start()");
    journal.record("LifeCycle.stop()");
    EXPECT_EQ(journal.lines(), (std::vector<std::string>{"LifeCycle.start()", "LifeCycle.stop()"}));
    EXPECT_EQ(journal.dropped(), 1u);
    EXPECT_EQ(journal.linesSince(looked),
              (std::vector<std::string>{"LifeCycle.start()", "LifeCycle.stop()"}));
    journal.clear();
    EXPECT_TRUE(journal.lines().empty());
    EXPECT_EQ(journal.dropped(), 0u);
}

// A worker records while the UI thread records and reads: every line arrives, whole.
TEST(LineJournalTest, AWorkerRecordsWhileAnotherThreadReads) {
    LineJournal journal;
    constexpr int kLines = 3000;
    std::thread worker([&journal] {
        for (int i = 0; i < kLines; ++i) {
            journal.record("PresenceService.setPresence(" + std::to_string(i % 5) + ")");
        }
    });
    std::size_t seen = 0;
    for (int i = 0; i < kLines; ++i) {
        journal.record("SystemService.getAccount()");
        for (const std::string& line : journal.linesSince(seen)) {
            EXPECT_TRUE(line.ends_with(")")) << line;
        }
        seen = journal.recorded();
    }
    worker.join();
    EXPECT_EQ(journal.recorded(), 2u * kLines);
    EXPECT_EQ(journal.lines().size(), 2u * kLines);
}

}  // namespace
