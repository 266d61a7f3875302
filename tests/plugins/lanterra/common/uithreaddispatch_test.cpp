/*
 * Checks that work meant for the UI thread is queued and not run in place, whether it comes from a
 * configuration change on a worker or from a direct dispatch. The tests subscribe or dispatch with
 * a weakly held target, look at it before pumping, then pump the simulated queue and look again. A
 * check placed before the pump therefore sees the target without the posted steps.
 */
#include "common/uithreaddispatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "qarn/sim.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// A target that records the argument and the thread of every run.
class Target {
public:
    void Changed(int argument) {
        arguments.push_back(argument);
        threads.push_back(std::this_thread::get_id());
    }

    std::vector<int> arguments;
    std::vector<std::thread::id> threads;
};

class UiThreadDispatchTest : public SimDesktopTest {
protected:
    // The callback gets a weak pointer, so the subscription does not keep the target alive. The
    // number is the fixed argument that Changed receives with each notification.
    void Subscribe(const std::shared_ptr<Target>& target) {
        m_framework.config()
            ->getConfigValue(L"DockedWindow")
            ->getNotifiers()
            ->getValueChangedNotifier()
            ->connect(MakeUiThreadCallback(std::weak_ptr<Target>(target), &Target::Changed, 60614));
    }
    void ChangeOnAWorker(const wchar_t* value) {
        QarnUnified::sim::raiseOnWorkerThread([&] { m_framework.config()->set(L"DockedWindow", value); });
    }

    QarnUnified::sim::SimServiceFactory m_framework;
};

// The worker notifies while the UI thread works on the target itself: the notification
// only posts, and the target is touched by the UI thread alone.
TEST_F(UiThreadDispatchTest, ANotificationFromAWorkerRunsOnTheUiThreadWhenTheQueueIsPumped) {
    const auto target = std::make_shared<Target>();
    Subscribe(target);
    QarnUnified::sim::raiseOnWorkerThread(
        [this] {
            m_framework.config()->set(L"DockedWindow", L"TRUE");
            m_framework.config()->set(L"DockedWindow", L"FALSE");
        },
        [&target] { target->Changed(1); });
    // Just the direct call on this thread has run so far; the two changes from the worker are
    // waiting on the queue.
    EXPECT_EQ(target->arguments, std::vector<int>{1});
    win32::sim::pump();
    // Two changes give two runs: notifications are not merged, even though they carry the same
    // argument.
    EXPECT_EQ(target->arguments, (std::vector<int>{1, 60614, 60614}));
    EXPECT_EQ(target->threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST_F(UiThreadDispatchTest, AStepWhoseTargetIsGoneDoesNothingAndKeepsNothingAlive) {
    auto target = std::make_shared<Target>();
    const std::weak_ptr<Target> watched = target;
    Subscribe(target);
    ChangeOnAWorker(L"TRUE");
    target.reset();
    // The step is still queued here, so this shows that a pending step holds no owning reference.
    EXPECT_TRUE(watched.expired());
    // The step is still taken off the queue and counted, but it finds no target to call.
    EXPECT_EQ(win32::sim::pump(), 1u);
}

TEST_F(UiThreadDispatchTest, DispatchRunsTheStepAfterTheCurrentMessageInPostingOrder) {
    const auto target = std::make_shared<Target>();
    DispatchToUiThread(std::weak_ptr<Target>(target), [](Target& alive) { alive.Changed(1); });
    DispatchToUiThread(std::weak_ptr<Target>(target), [](Target& alive) { alive.Changed(2); });
    // Dispatching from the UI thread itself does not run the step at once either.
    EXPECT_TRUE(target->arguments.empty());
    win32::sim::pump();
    EXPECT_EQ(target->arguments, (std::vector<int>{1, 2}));
}

}  // namespace
