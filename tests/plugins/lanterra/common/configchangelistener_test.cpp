/*
 * Checks a listener that passes a configuration value to a callback, once while it is created and
 * again after each change. A change only posts a message; the callback runs when the UI queue is
 * pumped, which the tests do by hand to see both states. Dropping the last shared reference to the
 * listener ends its subscription.
 */
#include "common/configchangelistener.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qarn/sim.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

class ConfigChangeListenerTest : public SimDesktopTest {
protected:
    // Records an undefined value as a marker text, so that a missing setting shows up in the
    // sequence too.
    std::shared_ptr<ConfigChangeListener> Listen(const std::wstring& key) {
        return ConfigChangeListener::create(
            key, m_framework.config(), [this](std::shared_ptr<QarnUnified::ConfigValue> value) {
                m_seen.push_back(value->isDefined() ? value->getValue() : L"<unset>");
            });
    }

    QarnUnified::sim::SimServiceFactory m_framework;
    std::vector<std::wstring> m_seen;
};

TEST_F(ConfigChangeListenerTest, CallsBackOnceBeforeCreateReturns) {
    m_framework.config()->set(L"AnalyticsServerUrl", L"https://analytics.example");
    const auto listener = Listen(L"AnalyticsServerUrl");
    EXPECT_EQ(m_seen, (std::vector<std::wstring>{L"https://analytics.example"}));
    // Nothing was queued by create, so pumping adds no second call.
    win32::sim::pump();
    EXPECT_EQ(m_seen.size(), 1u);
}

// Each change reaches the callback from the UI queue, with the value as it is then.
TEST_F(ConfigChangeListenerTest, CallsBackAgainOnEveryChangeFromTheUiQueue) {
    const auto listener = Listen(L"EnablePRT");
    for (const wchar_t* value : {L"true", L"false"}) {
        const std::size_t seen = m_seen.size();
        m_framework.config()->set(L"EnablePRT", value);
        // The set has only posted; the callback must not run inside it.
        EXPECT_EQ(m_seen.size(), seen);
        win32::sim::pump();
    }
    // Removing the value counts as a change as well. With the call made by create this gives four
    // entries, the first and last unset.
    m_framework.config()->unset(L"EnablePRT");
    win32::sim::pump();
    EXPECT_EQ(m_seen, (std::vector<std::wstring>{L"<unset>", L"true", L"false", L"<unset>"}));
}

// A change still queued when the listener goes does nothing.
TEST_F(ConfigChangeListenerTest, ReleasingTheListenerEndsTheSubscription) {
    auto listener = Listen(L"AnalyticsEventListSize");
    EXPECT_EQ(m_framework.config()->subscriberCount(L"AnalyticsEventListSize"), 1u);
    m_framework.config()->set(L"AnalyticsEventListSize", L"50");
    win32::sim::pump();
    // This change is posted but not pumped before the listener goes.
    m_framework.config()->set(L"AnalyticsEventListSize", L"55");
    listener.reset();
    EXPECT_EQ(m_framework.config()->subscriberCount(L"AnalyticsEventListSize"), 0u);
    m_framework.config()->set(L"AnalyticsEventListSize", L"60");
    // The one message handled is the one for 55, which finds its listener gone. The set to 60 had
    // no subscriber left and posted nothing.
    EXPECT_EQ(win32::sim::pump(), 1u);
    EXPECT_EQ(m_seen, (std::vector<std::wstring>{L"<unset>", L"50"}));
}

// The framework reports a change on a thread of its own while the UI thread runs the
// listener itself: the change only posts, and the callback runs on the UI thread once the
// queue is pumped.
TEST_F(ConfigChangeListenerTest, AChangeRaisedOnAWorkerReachesNothingUntilTheQueueIsPumped) {
    std::vector<std::thread::id> threads;
    const auto listener = ConfigChangeListener::create(
        L"AnalyticsServerUrl", m_framework.config(),
        [this, &threads](const std::shared_ptr<QarnUnified::ConfigValue>& value) {
            m_seen.push_back(value->getValue());
            threads.push_back(std::this_thread::get_id());
        });
    // The first function runs on the worker and the second on this thread, where the direct call
    // runs the callback at once.
    QarnUnified::sim::raiseOnWorkerThread(
        [this] { m_framework.config()->set(L"AnalyticsServerUrl", L"https://analytics.example"); },
        [&listener] { listener->onValueChanged(); });
    // One call from create and one from onValueChanged. Only the count is checked, as the worker
    // may or may not have set the value by then.
    EXPECT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(win32::sim::pendingMessages(), 1u);
    win32::sim::pump();
    EXPECT_EQ(m_seen.size(), 3u);
    EXPECT_EQ(m_seen.back(), L"https://analytics.example");
    // All three calls, the one caused by the worker included, ran on this thread.
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

// If the notifier held a shared reference, the listener would outlive the reset and the weak
// pointer would not expire.
TEST_F(ConfigChangeListenerTest, TheNotifierHoldsTheListenerOnlyWeakly) {
    auto listener = Listen(L"ThemeSchema");
    const std::weak_ptr<ConfigChangeListener> watch = listener;
    listener.reset();
    EXPECT_TRUE(watch.expired());
}

// The call that create makes is the first to meet the empty function; calling it unchecked would
// throw std::bad_function_call.
TEST_F(ConfigChangeListenerTest, AnEmptyCallbackIsNeverCalled) {
    const auto listener = ConfigChangeListener::create(L"EnablePRT", m_framework.config(), nullptr);
    EXPECT_NO_FATAL_FAILURE(m_framework.config()->set(L"EnablePRT", L"true"));
}

}  // namespace
