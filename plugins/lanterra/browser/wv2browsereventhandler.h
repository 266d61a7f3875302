#pragma once
// The web-view engine (engine 3) before it drives a web view: it keeps the windows it is
// given and the framework's listener, answers its queries with the defaults of an engine
// without a web view (window 0, size 0 by 0, zoom 100) and ignores every request.

#include <memory>

#include "browser/ibrowsereventhandler.h"
#include "host/pluginruntime.h"
#include "qarn/servicefactory.h"

class Wv2BrowserEventHandler final : public IBrowserEventHandler {
public:
    Wv2BrowserEventHandler(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory);

    HWND CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) override;
    HWND GetBrowserWindow() override { return nullptr; }
    void DeleteCookies(const std::vector<std::string>&) override {}
    void NavigateTo(std::string url) override;
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) override;
    void UnregisterListener() override;
    void GetContentSize(int* width, int* height) override;
    void GetZoom(unsigned int* percent) override;
    void SetZoom(const unsigned int&) override {}
    void SetFocus(bool) override {}
    void ShowBrowser(bool) override {}
    void ResetView() override {}
    void AbortNavigation() override {}

    static constexpr unsigned int kZoomWithoutWebView = 100;

private:
    IPluginRuntime* m_runtime;
    QarnUnified::ServiceFactory* m_serviceFactory;
    HWND m_parentWindow = nullptr;
    HVEXAWND m_hostWindow = nullptr;
    std::weak_ptr<QarnUnified::SSOBrowserListener> m_listener;
};
