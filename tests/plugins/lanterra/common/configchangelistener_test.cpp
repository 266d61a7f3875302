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
    win32::sim::pump();
    EXPECT_EQ(m_seen.size(), 1u);
}

TEST_F(ConfigChangeListenerTest, CallsBackAgainOnEveryChangeWithTheValueOfThatMoment) {
    const auto listener = Listen(L"EnablePRT");
    m_framework.config()->set(L"EnablePRT", L"true");
    m_framework.config()->set(L"EnablePRT", L"false");
    m_framework.config()->unset(L"EnablePRT");
    EXPECT_EQ(m_seen, (std::vector<std::wstring>{L"<unset>", L"true", L"false", L"<unset>"}));
}

TEST_F(ConfigChangeListenerTest, ReleasingTheListenerEndsTheSubscription) {
    auto listener = Listen(L"AnalyticsEventListSize");
    EXPECT_EQ(m_framework.config()->subscriberCount(L"AnalyticsEventListSize"), 1u);
    m_framework.config()->set(L"AnalyticsEventListSize", L"50");
    listener.reset();
    EXPECT_EQ(m_framework.config()->subscriberCount(L"AnalyticsEventListSize"), 0u);
    m_framework.config()->set(L"AnalyticsEventListSize", L"60");
    EXPECT_EQ(m_seen, (std::vector<std::wstring>{L"<unset>", L"50"}));
}

// The listener does not move to the UI thread: a change that the framework reports from
// a thread of its own reaches the callback on that thread, and nothing is queued.
TEST_F(ConfigChangeListenerTest, CallsBackOnTheThreadThatReportsTheChange) {
    std::thread::id callbackThread;
    const auto listener =
        ConfigChangeListener::create(L"EnablePRT", m_framework.config(),
                                     [&callbackThread](const std::shared_ptr<QarnUnified::ConfigValue>&) {
                                         callbackThread = std::this_thread::get_id();
                                     });
    ASSERT_EQ(callbackThread, std::this_thread::get_id());
    std::thread::id workerThread;
    QarnUnified::sim::raiseOnWorkerThread([&] {
        workerThread = std::this_thread::get_id();
        m_framework.config()->set(L"EnablePRT", L"true");
    });
    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_EQ(callbackThread, workerThread);
    EXPECT_EQ(win32::sim::pendingMessages(), 0u);
}

TEST_F(ConfigChangeListenerTest, TheNotifierHoldsTheListenerOnlyWeakly) {
    auto listener = Listen(L"ThemeSchema");
    const std::weak_ptr<ConfigChangeListener> watch = listener;
    listener.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(ConfigChangeListenerTest, AnEmptyCallbackIsNeverCalled) {
    const auto listener = ConfigChangeListener::create(L"EnablePRT", m_framework.config(), nullptr);
    EXPECT_NO_FATAL_FAILURE(m_framework.config()->set(L"EnablePRT", L"true"));
}

}  // namespace
