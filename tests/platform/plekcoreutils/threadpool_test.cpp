// The thread pool: tasks run off the calling thread, in queuing order, when the test
// says (manual) or at once on the worker; a task's pause is recorded, not waited out, in
// manual mode; what a task reports comes back through the UI queue.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "plekcoreutils/threadpoolsim.h"
#include "plekcoreutils/threadutils.h"
#include "win32/sim.h"
#include "win32/uiqueue.h"

namespace {

using namespace std::chrono_literals;
using PlekCoreUtils::ThreadUtils;
namespace pool = PlekCoreUtils::sim;

// The pool and the UI queue outlive a test, so both are reset before and after. Tests that set no
// mode rely on the reset leaving the pool in manual mode.
class ThreadPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool::resetThreadPool();
        win32::sim::reset();
    }
    void TearDown() override {
        pool::resetThreadPool();
        win32::sim::reset();
    }
};

TEST_F(ThreadPoolTest, ManualTasksWaitForTheTestAndRunInOrderOffTheCallingThread) {
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    for (const char* name : {"first", "second"}) {
        // The name is captured by value because the loop variable is gone by the time the task
        // runs.
        ASSERT_TRUE(ThreadUtils::runInThreadPool(
            [&ran, &threads, name] {
                ran.emplace_back(name);
                threads.push_back(std::this_thread::get_id());
            },
            std::string("Task::") + name));
    }
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(pool::pendingPoolTasks(), (std::vector<std::string>{"Task::first", "Task::second"}));
    // Queued tasks count as work even while none is running, so the pool is not idle. The zero
    // timeout makes this a plain query.
    EXPECT_FALSE(pool::waitForPoolIdle(0ms));

    ASSERT_TRUE(pool::runNextPoolTask());
    // The vector can be read without a lock because runNextPoolTask returns only once the task has
    // finished.
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    ASSERT_TRUE(pool::runNextPoolTask());
    EXPECT_FALSE(pool::runNextPoolTask());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    for (const auto& thread : threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    EXPECT_TRUE(pool::waitForPoolIdle(0ms));
}

TEST_F(ThreadPoolTest, AnEmptyTaskIsRefused) {
    // A null pointer makes an empty function object; it must be refused here, as calling it later
    // would throw.
    EXPECT_FALSE(ThreadUtils::runInThreadPool(nullptr, "nothing"));
    EXPECT_TRUE(pool::pendingPoolTasks().empty());
}

TEST_F(ThreadPoolTest, ATaskMayQueueTheNextOne) {
    int runs = 0;
    // The inner task is queued from the pool's thread while the outer one still runs. It is not
    // run as part of the outer one, but waits for its own runNextPoolTask call.
    ThreadUtils::runInThreadPool(
        [&runs] {
            ++runs;
            ThreadUtils::runInThreadPool([&runs] { ++runs; }, "retry");
        },
        "download");
    ASSERT_TRUE(pool::runNextPoolTask());
    EXPECT_EQ(pool::pendingPoolTasks(), std::vector<std::string>{"retry"});
    ASSERT_TRUE(pool::runNextPoolTask());
    EXPECT_EQ(runs, 2);
}

TEST_F(ThreadPoolTest, APauseInManualModeIsRecordedAndNotWaitedOut) {
    const auto started = std::chrono::steady_clock::now();
    ThreadUtils::runInThreadPool([] { ThreadUtils::sleepFor(1000ms); }, "pause");
    ASSERT_TRUE(pool::runNextPoolTask());
    // The elapsed time shows that the second was not slept through, and the recorded list shows
    // that the pause was still asked for.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1000ms);
    EXPECT_EQ(pool::poolSleeps(), std::vector<std::chrono::milliseconds>{1000ms});
}

TEST_F(ThreadPoolTest, WhatATaskHoldsGoesWithTheTaskAndAResetDropsQueuedOnes) {
    auto held = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = held;
    ThreadUtils::runInThreadPool([held] {}, "ran");
    // The pointer is moved into this task, so the local variable no longer keeps the value alive.
    // Once the first task has run and dropped its copy, the queued task is the sole owner.
    ThreadUtils::runInThreadPool([held = std::move(held)] {}, "dropped");
    ASSERT_TRUE(pool::runNextPoolTask());
    EXPECT_FALSE(watch.expired());  // the dropped task still holds it
    pool::resetThreadPool();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(pool::pendingPoolTasks().empty());
}

TEST_F(ThreadPoolTest, TheWorkerRunsTasksAsTheyComeAndTheirReportsReturnThroughTheUiQueue) {
    pool::setThreadPoolMode(pool::ThreadPoolMode::Worker);
    // Atomic because the worker writes it and the test thread reads it.
    std::atomic<std::thread::id> worker;
    std::vector<int> reports;  // touched on the UI thread only
    for (int i = 1; i <= 3; ++i) {
        // Both lambdas take i by value: the worker and the UI queue may use it after the loop has
        // moved on.
        ThreadUtils::runInThreadPool(
            [&worker, &reports, i] {
                worker = std::this_thread::get_id();
                win32::uiqueue::post([&reports, i] { reports.push_back(i); });
            },
            "report");
    }
    ASSERT_TRUE(pool::waitForPoolIdle(10s));
    EXPECT_NE(worker.load(), std::this_thread::get_id());
    EXPECT_FALSE(pool::runNextPoolTask());
    // An idle pool has only posted the reports. They stay in the UI queue until pump runs them on
    // this thread, so the vector needs no lock.
    EXPECT_TRUE(reports.empty());
    win32::sim::pump();
    EXPECT_EQ(reports, (std::vector<int>{1, 2, 3}));
}

TEST_F(ThreadPoolTest, BackToManualTheWorkerIsJoinedAndLaterTasksWait) {
    pool::setThreadPoolMode(pool::ThreadPoolMode::Worker);
    std::atomic<int> runs = 0;
    ThreadUtils::runInThreadPool([&runs] { ++runs; }, "worker");
    ASSERT_TRUE(pool::waitForPoolIdle(10s));
    // The return to manual mode has to stop the worker before the next task is queued, or that
    // task might run at once and the count of 1 below would depend on timing.
    pool::setThreadPoolMode(pool::ThreadPoolMode::Manual);
    ThreadUtils::runInThreadPool([&runs] { ++runs; }, "manual");
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(pool::pendingPoolTasks(), std::vector<std::string>{"manual"});
    ASSERT_TRUE(pool::runNextPoolTask());
    EXPECT_EQ(runs.load(), 2);
}

}  // namespace
