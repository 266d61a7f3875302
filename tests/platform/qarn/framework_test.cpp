#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "qarn/sim.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedobserver.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

TEST(FrameworkBases, AnswerTheirOwnNames) {
    using namespace QarnUnified;
    const std::pair<std::unique_ptr<UnifiedCallback>, std::string> callbacks[] = {
        {std::make_unique<UnifiedCallback>(), "UnifiedCallback"},
        {std::make_unique<InvalidCertificateCallback>(), "InvalidCertificateCallback"},
        {std::make_unique<ProxyCallback>(), "ProxyCallback"},
        {std::make_unique<FlushResultCallback>(), "FlushResultCallback"},
        {std::make_unique<ForcedLogoutCallback>(), "ForcedLogoutCallback"},
        {std::make_unique<PasswordResetCallback>(), "PasswordResetCallback"},
        {std::make_unique<LifeCycleCallback>(), "LifeCycleCallback"},
        {std::make_unique<UnsupportedAuthenticatorCallback>(), "UnsupportedAuthenticatorCallback"},
        {std::make_unique<SSOSessionExpiryPromptCallback>(), "SSOSessionExpiryPromptCallback"},
        {std::make_unique<RefreshTokenAboutToExpirePromptCallback>(),
         "RefreshTokenAboutToExpirePromptCallback"},
        {std::make_unique<ProviderResetDataCallback>(), "ProviderResetDataCallback"},
        {std::make_unique<SSOBrowser>(), "SSOBrowser"},
    };
    for (const auto& [callback, name] : callbacks) {
        EXPECT_EQ(callback->getName(), name);
    }
    const std::pair<std::unique_ptr<UnifiedBusinessObjectObserver>, std::string> observers[] = {
        {std::make_unique<UnifiedBusinessObjectObserver>(), "UnifiedBusinessObjectObserver"},
        {std::make_unique<UnifiedServiceObserver>(), "UnifiedServiceObserver"},
        {std::make_unique<LoggerServiceObserver>(), "LoggerServiceObserver"},
        {std::make_unique<TelephonyPRTObserver>(), "TelephonyPRTObserver"},
    };
    for (const auto& [observer, name] : observers) {
        EXPECT_EQ(observer->getName(), name);
    }
}

class SimConfigTest : public SimDesktopTest {
protected:
    QarnUnified::sim::SimServiceFactory m_framework;
};

TEST_F(SimConfigTest, ChangesAreDeliveredOnTheUiQueueToSubscribersStillConnected) {
    const auto value = m_framework.config()->getConfigValue(L"ThemeSchema");
    int first = 0;
    int second = 0;
    const auto notifier = value->getNotifiers()->getValueChangedNotifier();
    const auto firstConnection = notifier->connect([&] { ++first; });
    notifier->connect([&] { ++second; });

    m_framework.config()->set(L"ThemeSchema", L"Dark");
    EXPECT_EQ(first + second, 0);
    win32::sim::pump();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    m_framework.config()->set(L"ThemeSchema", L"Default");
    firstConnection.lock()->disconnect();
    EXPECT_TRUE(firstConnection.expired());
    win32::sim::pump();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    m_framework.config()->set(L"ThemeSchema", L"Default");  // no change, no notice
    win32::sim::pump();
    EXPECT_EQ(second, 2);
}

TEST_F(SimConfigTest, ValuesAreTextsThatMayBeUnset) {
    const auto value = m_framework.config()->getConfigValue(L"IM_Enabled");
    EXPECT_FALSE(value->isDefined());
    EXPECT_EQ(value->getValue(), L"");
    m_framework.config()->setConfigValue(L"IM_Enabled", L"TRUE");
    EXPECT_TRUE(value->isDefined());
    EXPECT_TRUE(value->equals(L"true"));
    EXPECT_FALSE(value->equals(L"tru"));
    EXPECT_EQ(m_framework.config()->keysUsed(), (std::vector<std::wstring>{L"IM_Enabled"}));
}

TEST_F(SimConfigTest, LoadsKeyValueLinesFromAFile) {
    const std::string path = ::testing::TempDir() + "/simconfig.txt";
    {
        std::ofstream file(path);
        file << "# comment\nThemeSchema = Dark\n\nbroken "
                "line\n=novalue\nProductMode=phone_mode\r\nName=K\xC3\xB6ln\n";
    }
    ASSERT_TRUE(m_framework.config()->loadFile(path));
    EXPECT_EQ(m_framework.config()->values(), (std::map<std::wstring, std::wstring>{
                                                  {L"Name", L"K\u00F6ln"},
                                                  {L"ProductMode", L"phone_mode"},
                                                  {L"ThemeSchema", L"Dark"},
                                              }));
    std::remove(path.c_str());
    EXPECT_FALSE(m_framework.config()->loadFile(path));
}

}  // namespace
