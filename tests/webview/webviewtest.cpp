/*
 * Builds and takes down what the web-view tests share. A view goes through MakeView, then
 * Initialize, which also delivers the held creation report; InitializedView does both. TearDown
 * first empties the proxy's lists, then clears the application and the poster, and ends the
 * simulated desktop last.
 */
#include "webviewtest.h"

#include "testconfig.h"
#include "win32/kernelsim.h"
#include "zwebviewappimpl.h"

namespace webviewtest {

void WebViewTest::SetUp() { SimDesktopTest::SetUp(); }

void WebViewTest::TearDown() {
    // The browsers keep the actions, which keep the application that holds the proxy.
    m_proxy->browsers.clear();
    m_proxy->pendingReports.clear();
    zwv::SetWebViewApp(nullptr);
    zwv::SetUiThreadPoster(nullptr);
    SimDesktopTest::TearDown();
}

std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>> WebViewTest::MakeView() {
    if (!zwv::GetWebViewApp()) {
        zwv::SetWebViewApp(std::make_shared<zwv::ZWebViewAppImpl>(m_proxy));
    }
    return zwv::CreateWebView(m_parent);
}

bool WebViewTest::Initialize(zwv::ListenerServe<zwv::ZWebView>& view, std::wstring initialUrl) {
    auto config = webviewtest::NewConfig();
    config->skipRuntimeCheck = true;
    config->initialUrl = std::move(initialUrl);
    view.Initialize(std::move(config), m_handler);
    return m_proxy->ReportCreated();
}

std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>> WebViewTest::InitializedView() {
    auto view = MakeView();
    // The result is dropped here, so a test that must know whether a browser was made calls
    // Initialize itself.
    Initialize(*view);
    return view;
}

std::vector<std::string> WebViewTest::TakeCheckLines() {
    // Copied before the output is cleared, so each call returns only the lines written since the
    // last one.
    const std::vector<std::string> lines = win32::sim::debugOutput();
    win32::sim::clearDebugOutput();
    return lines;
}

}  // namespace webviewtest
