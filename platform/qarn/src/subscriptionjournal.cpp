#include "subscriptionjournal.h"

#include <mutex>
#include <vector>

#include "qarn/sim.h"
#include "simjournal/boundedjournal.h"

namespace QarnUnified::sim {
namespace {

struct SubscriptionJournal {
    std::mutex mutex;
    simjournal::BoundedJournal<std::string> lines;
};

SubscriptionJournal& Journal() {
    static SubscriptionJournal journal;
    return journal;
}

}  // namespace

void RecordSubscription(std::string line) {
    SubscriptionJournal& journal = Journal();
    const std::lock_guard lock(journal.mutex);
    journal.lines.push_back(std::move(line));
}

std::vector<std::string> subscriptionJournal() {
    SubscriptionJournal& journal = Journal();
    const std::lock_guard lock(journal.mutex);
    return journal.lines.toVector();
}

std::size_t droppedSubscriptionJournalEntries() {
    SubscriptionJournal& journal = Journal();
    const std::lock_guard lock(journal.mutex);
    return journal.lines.dropped();
}

void clearSubscriptionJournal() {
    SubscriptionJournal& journal = Journal();
    const std::lock_guard lock(journal.mutex);
    journal.lines.clear();
}

}  // namespace QarnUnified::sim
