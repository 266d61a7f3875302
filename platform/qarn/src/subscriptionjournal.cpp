/*
 * Keeps one subscription journal for the whole process, behind free functions.
 */
#include "subscriptionjournal.h"

#include "qarn/sim.h"
#include "simjournal/linejournal.h"

namespace QarnUnified::sim {
namespace {

simjournal::LineJournal& Journal() {
    // Made on first use, so a line recorded during static initialisation finds it ready.
    static simjournal::LineJournal journal;
    return journal;
}

}  // namespace

void RecordSubscription(std::string_view line) { Journal().record(line); }

std::vector<std::string> subscriptionJournal() { return Journal().lines(); }

std::size_t droppedSubscriptionJournalEntries() { return Journal().dropped(); }

void clearSubscriptionJournal() { Journal().clear(); }

}  // namespace QarnUnified::sim
