/*
 * Checks a queue that keeps texts and gives out a number for each, small enough for a message's
 * LPARAM to carry in place of the text. Put returns the number, Take trades it for the text once,
 * and Clear or too many later texts make the queue forget it. The last test turns to two queues
 * shared by the whole process, which are emptied when the instances are released or the simulation
 * is reset.
 */
#include "quelvoutils/automationtextqueue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "quelvoutils/automationutils.h"
#include "quelvoutils/sim.h"
#include "support/simdesktoptest.h"

namespace {

using quelvoutils::AutomationTextQueue;
using quelvoutils::AutomationUtils;

TEST(AutomationTextQueue, GivesEachTextOnceByItsNumber) {
    AutomationTextQueue queue;
    const LPARAM first = queue.Put("user=alice");
    const LPARAM second = queue.Put("password=not-shown-anywhere");
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(queue.Pending(), 2u);

    EXPECT_EQ(queue.Take(second), "password=not-shown-anywhere");
    EXPECT_FALSE(queue.Take(second).has_value());  // once
    EXPECT_FALSE(queue.Take(0).has_value());
    EXPECT_FALSE(queue.Take(first + second + 1).has_value());
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Clear();
    EXPECT_FALSE(queue.Take(first).has_value());
}

TEST(AutomationTextQueue, TextsNotTakenAreForgottenOldestFirstBeyondTheLimit) {
    AutomationTextQueue queue;
    std::vector<LPARAM> numbers;
    // The <= puts in one text more than the limit, so "text 0" is pushed out and "text 1" becomes
    // the oldest one left.
    for (std::size_t i = 0; i <= AutomationTextQueue::KeptTexts; ++i) {
        numbers.push_back(queue.Put("text " + std::to_string(i)));
    }
    EXPECT_EQ(queue.Pending(), AutomationTextQueue::KeptTexts);
    EXPECT_FALSE(queue.Take(numbers.front()).has_value());
    EXPECT_EQ(queue.Take(numbers[1]), "text 1");
    EXPECT_EQ(queue.Take(numbers.back()), "text " + std::to_string(AutomationTextQueue::KeptTexts));
}

TEST(AutomationTextQueue, NumbersStayDistinctWhenTextsArePutFromSeveralThreads) {
    AutomationTextQueue queue;
    std::vector<LPARAM> numbers(200);
    // The worker fills places 0 to 99 and the main thread 100 to 199, so the vector needs no lock;
    // join must come before the numbers are read.
    std::thread worker([&] {
        for (std::size_t i = 0; i < 100; ++i) {
            numbers[i] = queue.Put("worker");
        }
    });
    for (std::size_t i = 100; i < 200; ++i) {
        numbers[i] = queue.Put("ui");
    }
    worker.join();
    EXPECT_EQ(std::set<LPARAM>(numbers.begin(), numbers.end()).size(), 200u);
}

using AutomationQueuesTest = SimDesktopTest;

TEST_F(AutomationQueuesTest, TheSignInAndHeadsetQueuesAreTheProcessesOwnAndReleasingForgetsThem) {
    AutomationTextQueue* signIn = AutomationUtils::GetSignInQueue();
    AutomationTextQueue* headset = AutomationUtils::GetHeadsetQueue();
    ASSERT_NE(signIn, nullptr);
    EXPECT_NE(signIn, headset);
    EXPECT_EQ(signIn, AutomationUtils::GetSignInQueue());
    const LPARAM data = signIn->Put("user=alice");
    headset->Put("mute");
    AutomationUtils::ReleaseInstances();
    // The pointer is used after the release, so releasing must empty the queue and not destroy it.
    EXPECT_FALSE(signIn->Take(data).has_value());
    EXPECT_EQ(headset->Pending(), 0u);

    headset->Put("mute");
    quelvoutils::sim::reset();
    EXPECT_EQ(headset->Pending(), 0u);
}

}  // namespace
