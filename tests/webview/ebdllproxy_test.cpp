/*
 * Checks how the proxy reaches the back-end modules through an object locator. Two tests give it a
 * RecordingLocator, which notes the loads, unloads and requests it gets and serves nothing; the
 * last uses the real locator on a built back end and reads the simulator's module counters.
 * Modules are loaded as the proxy is constructed and unloaded as it is destroyed, so the lifetime
 * of the proxy sets what the locator has recorded.
 */
#include "ebdllproxyimpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakebackend.h"
#include "objlocatorimpl.h"
#include "support/simdesktoptest.h"
#include "webview/objlocator.h"
#include "webviewbackend/sim.h"

namespace {

const std::wstring kBackEnds = L"" WEBVIEW_TEST_BACKENDS;

// A locator that records what it is asked and serves no class object.
class RecordingLocator final : public base::ObjLocator {
public:
    void Load(const std::wstring& folder, const std::wstring& fileName) override {
        loads.push_back(folder + L"|" + fileName);
    }
    void Unload(const std::wstring& folder, const std::wstring& fileName) override {
        unloads.push_back(folder + L"|" + fileName);
    }
    // Leaves the out pointer as it was and returns 0, the result for no class object.
    int GetClassObject(GUID, GUID, void**) override {
        ++requests;
        return 0;
    }

    std::vector<std::wstring> loads;
    std::vector<std::wstring> unloads;
    int requests = 0;
};

class EBDllProxyTest : public SimDesktopTest {};

TEST_F(EBDllProxyTest, TheThreeBackEndsOfTheFolderAreLoadedInOrderAndUnloadedInTheSameOrder) {
    const auto locator = std::make_shared<RecordingLocator>();
    {
        zwv::EBDllProxyImpl proxy(locator, L"/opt/quelvo");
        EXPECT_EQ(locator->loads,
                  (std::vector<std::wstring>{L"/opt/quelvo|ebwebview2.so", L"/opt/quelvo|ebcef.so",
                                             L"/opt/quelvo|ebmshtml.so"}));
    }
    // Read after the inner scope because the unloads come with the proxy's destruction; the test's
    // own pointer keeps the locator alive past it.
    EXPECT_EQ(locator->unloads, locator->loads);
}

TEST_F(EBDllProxyTest, WithoutAModuleThatServesTheClassEveryCallAsksAgainAndGivesNothing) {
    const auto locator = std::make_shared<RecordingLocator>();
    zwv::EBDllProxyImpl proxy(locator, L"/opt/quelvo");
    for (int call = 0; call < 2; ++call) {
        // Starts non-null, so the null afterwards shows that a failed call clears the caller's
        // pointer.
        std::shared_ptr<wv2::Settings> settings = std::make_shared<webviewtest::FakeSettings>();
        proxy.CreateSettings(settings);
        EXPECT_EQ(settings, nullptr);
    }
    std::shared_ptr<wv2::Installer> installer;
    proxy.CreateInstaller(installer, std::make_shared<std::wstring>(L"/data"));
    EXPECT_EQ(installer, nullptr);
    // Two settings calls and one installer call make 2 + 1 = 3 requests: a failure is not
    // remembered.
    EXPECT_EQ(locator->requests, 3);
}

// The test programs' folder holds the back end.
TEST_F(EBDllProxyTest, TheClassObjectIsTakenOnceFromTheFirstModuleThatServesIt) {
    webviewbackend::sim::reset();
    zwv::EBDllProxyImpl proxy(std::make_shared<base::ObjLocatorImpl>(), kBackEnds + L"/..");
    std::shared_ptr<wv2::Settings> settings;
    proxy.CreateSettings(settings);
    EXPECT_NE(settings, nullptr);
    std::shared_ptr<wv2::Installer> installer;
    proxy.CreateInstaller(installer, std::make_shared<std::wstring>(L"/data"));
    EXPECT_NE(installer, nullptr);
    std::shared_ptr<wv2::Context> context;
    proxy.CreateContext(context, settings, installer);
    EXPECT_NE(context, nullptr);
    std::size_t requests = 0;
    for (const auto& module : webviewbackend::sim::modules()) {
        requests += module.classObjectRequests;
    }
    // Three Create calls make one request over all modules, so the class object is kept after the
    // first success.
    EXPECT_EQ(requests, 1u);
}

}  // namespace
