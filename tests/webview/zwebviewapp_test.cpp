// The application's list of views, and its release with the last view, which unloads the
// back end: the application made as a web view makes it, over the back end beside the
// test programs.

#include "webview/zwebviewapp.h"
#include "testconfig.h"

#include <gtest/gtest.h>

#include <memory>

#include "plekcoreutils/threadpoolsim.h"
#include "support/simdesktoptest.h"
#include "webview/zwebview.h"
#include "webviewbackend/sim.h"
#include "win32/sim.h"
#include "win32/window.h"
#include "zwebviewappimpl.h"

namespace {

class ZWebViewAppTest : public SimDesktopTest {
protected:
    // The class is registered before the window because CreateWindowExW looks it up by name.
    // Resetting the back end first keeps modules and browsers of earlier tests out of the lists
    // that these tests index.
    void SetUp() override {
        SimDesktopTest::SetUp();
        webviewbackend::sim::reset();
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.lpszClassName = L"SignInFrame";
        RegisterClassExW(&windowClass);
        m_parent = CreateWindowExW(0, L"SignInFrame", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 600, nullptr,
                                   nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // The application is let go while the simulated desktop still stands, also when a test
        // failed half-way and left it set.
        zwv::SetWebViewApp(nullptr);
        SimDesktopTest::TearDown();
    }
    // A module that is not in the list counts as not loaded.
    static bool BackEndLoaded() {
        for (const auto& module : webviewbackend::sim::modules()) {
            if (module.label == "webview_test_backend") {
                return module.loaded;
            }
        }
        return false;
    }
    std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>> InitializedView() {
        auto view = zwv::CreateWebView(m_parent);
        auto config = webviewtest::NewConfig();
        config->skipRuntimeCheck = true;
        view->Initialize(std::move(config), std::weak_ptr<zwv::InitializeHandler>());
        // Initialize leaves steps in the UI queue. Pumping runs them, so the returned view has a
        // browser that has reported itself.
        win32::sim::pump();
        return view;
    }

    HWND m_parent = nullptr;
};

TEST_F(ZWebViewAppTest, AViewIsListedOnceAndRemovingItLeavesTheOthers) {
    const auto app = std::make_shared<zwv::ZWebViewAppImpl>(nullptr);
    const std::shared_ptr<zwv::ZWebView> first = zwv::CreateWebView(m_parent);
    const std::shared_ptr<zwv::ZWebView> second = zwv::CreateWebView(m_parent);
    // AddView and RemoveView return the number of views listed afterwards. Adding the first view
    // twice gives 1 both times, which shows that duplicates are not counted.
    EXPECT_EQ(app->AddView(first), 1);
    EXPECT_EQ(app->AddView(first), 1);
    EXPECT_EQ(app->AddView(second), 2);
    EXPECT_EQ(app->RemoveView(first), 1);
    EXPECT_EQ(app->RemoveView(second), 0);
}

TEST_F(ZWebViewAppTest, TheLastViewsGoingReleasesTheApplicationAndUnloadsTheBackEnd) {
    auto first = InitializedView();
    auto second = InitializedView();
    EXPECT_TRUE(BackEndLoaded());
    ASSERT_EQ(webviewbackend::sim::browsers().size(), 2u);
    EXPECT_TRUE(webviewbackend::sim::browsers()[0].reported);
    // With one of two views gone, the application and the module must both remain; the second
    // reset is what releases them.
    first.reset();
    EXPECT_NE(zwv::GetWebViewApp(), nullptr);
    EXPECT_TRUE(BackEndLoaded());
    second.reset();
    EXPECT_EQ(zwv::GetWebViewApp(), nullptr);
    EXPECT_FALSE(BackEndLoaded());
    EXPECT_TRUE(webviewbackend::sim::browsers()[1].closed);
}

TEST_F(ZWebViewAppTest, AnActionTheBackEndStillHoldsKeepsTheBackEndLoadedUntilItGoes) {
    // Deliveries become pool tasks that run when the test asks for them. The navigation therefore
    // outlives its view: the application is gone at once, while the module stays loaded until the
    // waiting task has run and dropped the action.
    webviewbackend::sim::setDelivery(webviewbackend::sim::Delivery::Pool);
    auto view = InitializedView();
    view->Navigate(L"about:blank", nullptr);
    view.reset();
    EXPECT_EQ(zwv::GetWebViewApp(), nullptr);
    EXPECT_TRUE(BackEndLoaded());
    EXPECT_TRUE(PlekCoreUtils::sim::runNextPoolTask());
    EXPECT_FALSE(BackEndLoaded());
}

}  // namespace
