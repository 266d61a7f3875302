#include "common/configchangelistener.h"

#include <gtest/gtest.h>

#include <string>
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

TEST_F(ConfigChangeListenerTest, CallsBackAgainOnEveryChange) {
    const auto listener = Listen(L"EnablePRT");
    m_framework.config()->set(L"EnablePRT", L"true");
    win32::sim::pump();
    m_framework.config()->set(L"EnablePRT", L"false");
    m_framework.config()->unset(L"EnablePRT");
    win32::sim::pump();
    EXPECT_EQ(m_seen, (std::vector<std::wstring>{L"<unset>", L"true", L"<unset>", L"<unset>"}));
}

TEST_F(ConfigChangeListenerTest, ReleasingTheListenerEndsTheSubscription) {
    auto listener = Listen(L"AnalyticsEventListSize");
    EXPECT_EQ(m_framework.config()->subscriberCount(L"AnalyticsEventListSize"), 1u);
    m_framework.config()->set(L"AnalyticsEventListSize", L"50");  // notified, not yet delivered
    listener.reset();
    EXPECT_EQ(m_framework.config()->subscriberCount(L"AnalyticsEventListSize"), 0u);
    win32::sim::pump();
    m_framework.config()->set(L"AnalyticsEventListSize", L"60");
    win32::sim::pump();
    EXPECT_EQ(m_seen, (std::vector<std::wstring>{L"<unset>"}));
}

TEST_F(ConfigChangeListenerTest, TheNotifierHoldsTheListenerOnlyWeakly) {
    auto listener = Listen(L"ThemeSchema");
    const std::weak_ptr<ConfigChangeListener> watch = listener;
    listener.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(ConfigChangeListenerTest, AnEmptyCallbackIsNeverCalled) {
    const auto listener = ConfigChangeListener::create(L"EnablePRT", m_framework.config(), nullptr);
    m_framework.config()->set(L"EnablePRT", L"true");
    EXPECT_NO_FATAL_FAILURE(win32::sim::pump());
}

}  // namespace
