/*
 * Checks the simulated presence service by acting as both the client that calls it and the test
 * that scripts it. Each case builds its own service, changes it through setters, then compares the
 * options it offers with the calls it recorded. Describe turns an option list into plain strings
 * so that order, state, text and the custom mark are checked in one comparison. Weak pointers
 * taken from the option lists show when the service itself has let an option go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qarn/simpresenceservice.h"
#include "qarn/unifiedcallback.h"

namespace {

using QarnUnified::Presence;
using QarnUnified::sim::SimPresenceService;

// An empty status text still leaves the separating space, so a standard away option reads "4 " and
// a custom one with text reads "4 Lunch custom".
std::vector<std::string> Describe(const SimPresenceService::PresenceOptions& options) {
    std::vector<std::string> lines;
    for (const auto& option : options) {
        const auto presence = option->getPresence();
        lines.push_back(std::to_string(presence->getState()) + " " + presence->getStatusText() +
                        (option->isCustom() ? " custom" : ""));
    }
    return lines;
}

TEST(SimPresenceService, TheThreeStandardOptionsComeFirstThenTheCustomStatuses) {
    SimPresenceService service;
    service.addCustomStatus(Presence::AWAY, "Lunch");
    service.addCustomStatus(Presence::DO_NOT_DISTURB, "Focus");
    // The standard options come in the order 0, 4, 2, not sorted by number; the custom ones keep
    // the order in which they were added.
    EXPECT_EQ(Describe(*service.getPresenceOptions()),
              (std::vector<std::string>{"0 ", "4 ", "2 ", "4 Lunch custom", "2 Focus custom"}));
}

TEST(SimPresenceService, SettingThePresenceMakesItTheOwnAndIsRecorded) {
    SimPresenceService service;
    const auto before = service.getOwnPresenceOption();
    EXPECT_EQ(before->getPresence()->getState(), Presence::AVAILABLE);
    service.setPresence(Presence::AWAY, "In a \"meeting\"");
    const auto own = service.getOwnPresenceOption()->getPresence();
    EXPECT_EQ(own->getState(), Presence::AWAY);
    EXPECT_EQ(own->getStatusText(), "In a \"meeting\"");
    EXPECT_EQ(before->getPresence()->getState(), Presence::AVAILABLE);  // an option does not change
    // The recorded text is quoted and its inner quotes are escaped with a backslash; the C++
    // literal here escapes both once more.
    EXPECT_EQ(service.calls(), (std::vector<std::string>{"setPresence(4, \"In a \\\"meeting\\\"\")"}));
    service.setOwnPresenceOffered(false);
    EXPECT_EQ(service.getOwnPresenceOption(), nullptr);
}

TEST(SimPresenceService, DeletingDropsOnlyTheMatchingCustomStatusAndItsWeakHolders) {
    SimPresenceService service;
    service.addCustomStatus(Presence::AVAILABLE, "");
    service.addCustomStatus(Presence::DO_NOT_DISTURB, "Focus");
    // The returned list is a temporary that dies with this statement, so afterwards only what the
    // service holds can keep the option alive.
    std::weak_ptr<QarnUnified::PresenceOption> focus = service.getPresenceOptions()->back();
    std::weak_ptr<QarnUnified::PresenceOption> available = service.getPresenceOptions()->front();
    service.deleteCustomStatus(Presence::DO_NOT_DISTURB, "Focus");
    service.deleteCustomStatus(Presence::AWAY, "");  // no custom status of that state and text
    EXPECT_TRUE(focus.expired());
    EXPECT_FALSE(available.expired());
    // Three standard options plus two custom ones, less the one that matched, leaves four.
    EXPECT_EQ(service.presenceOptions().size(), 4u);
    // A delete that matches nothing is recorded too, while the scripted addCustomStatus calls
    // leave no line.
    EXPECT_EQ(service.calls(),
              (std::vector<std::string>{"deleteCustomStatus(2, \"Focus\")", "deleteCustomStatus(4, \"\")"}));
}

TEST(SimPresenceService, ReplacedOptionsAreGoneForTheirWeakHolders) {
    SimPresenceService service;
    std::weak_ptr<QarnUnified::PresenceOption> first = service.getPresenceOptions()->front();
    service.setPresenceOptions({{Presence::AWAY, "", false}});
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Describe(*service.getPresenceOptions()), (std::vector<std::string>{"4 "}));
}

TEST(SimPresenceService, ForcedLogoutCallbacksAreHeldOnceUntilRemoved) {
    SimPresenceService service;
    const auto callback = std::make_shared<QarnUnified::ForcedLogoutCallback>();
    service.addForcedLogoutCallback(callback);
    service.addForcedLogoutCallback(callback);
    EXPECT_EQ(service.forcedLogoutCallbacks().size(), 1u);
    service.removeForcedLogoutCallback(callback);
    EXPECT_TRUE(service.forcedLogoutCallbacks().empty());
    EXPECT_EQ(service.calls().back(), "PresenceService.removeForcedLogoutCallback(ForcedLogoutCallback)");
}

}  // namespace
