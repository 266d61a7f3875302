#pragma once
// The CEF engine (engine 1) over the CEF wrapper library: each CreateBrowser makes a new
// browser that starts at "about:blank"; addresses load in the main frame; the zoom
// percentage and CEF's zoom level convert (100 % is level 0.0, each 100 % more or less
// is 1.0); every finished load is reported to the framework's listener as a success with
// the main frame's page, and load errors are only logged. The library's events arrive
// on the UI thread.

#include <memory>

#include "browser/ibrowsereventhandler.h"
#include "cefwrapper/cefwrapper.h"
#include "host/pluginruntime.h"
#include "qarn/servicefactory.h"

class CefBrowserEventHandler final : public IBrowserEventHandler, public CefWrapper::ICefBrowserEvent {
public:
    // The runtime (for logging) and the service factory (not used by this engine) are
    // not owned.
    CefBrowserEventHandler(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory);
    ~CefBrowserEventHandler() override;
    CefBrowserEventHandler(const CefBrowserEventHandler&) = delete;
    CefBrowserEventHandler& operator=(const CefBrowserEventHandler&) = delete;

    // IBrowserEventHandler
    HWND CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) override;
    HWND GetBrowserWindow() override;
    void DeleteCookies(const std::vector<std::string>& urls) override;
    void NavigateTo(std::string url) override;
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) override;
    void UnregisterListener() override;
    void GetContentSize(int* width, int* height) override;
    void GetZoom(unsigned int* percent) override;
    void SetZoom(const unsigned int& percent) override;
    void SetFocus(bool focus) override;
    void ShowBrowser(bool) override {}
    void ResetView() override {}
    void AbortNavigation() override {}

    // CefWrapper::ICefBrowserEvent
    void OnLoadEnd(std::shared_ptr<CefWrapper::IFrame> frame) override;
    void OnLoadError(std::shared_ptr<CefWrapper::IFrame> frame, int errorCode, const std::wstring& errorText,
                     const std::wstring& failedUrl) override;
    void OnAddressChange(std::shared_ptr<CefWrapper::IFrame>, const std::wstring&) override {}
    void OnTitleChange(const std::wstring&) override {}
    bool OnBeforePopup(const std::wstring&) override { return false; }

    // The conversions between the zoom percentage and CEF's zoom level.
    static unsigned int ZoomPercentForLevel(double level);
    static double ZoomLevelForPercent(unsigned int percent);

private:
    void NotifyListener(const std::wstring& url);

    std::shared_ptr<CefWrapper::IWebBrowser> m_browser;
    std::weak_ptr<QarnUnified::SSOBrowserListener> m_listener;
    IPluginRuntime* m_runtime;
    QarnUnified::ServiceFactory* m_serviceFactory;
};
