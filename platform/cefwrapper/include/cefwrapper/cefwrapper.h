#pragma once
// The CEF wrapper library: a Chromium-based browser. Cef::createCefBrowser makes a
// browser object, which is created in a parent window (its own window becomes a child
// of it, hidden) with a start address, loads addresses in its main frame, keeps the
// process's cookies and zoom, and reports its frames' events to the sink set on it, on
// the UI thread, through the UI queue. A browser is ended when its last holder lets it
// go: its window goes and no event of it comes after.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win32/types.h"

namespace CefWrapper {

// One frame of a page: the main frame, which is the only one here.
class IFrame {
public:
    virtual ~IFrame();
    // Loads the address (http, https or "about:blank") in the frame.
    virtual void LoadURL(const std::wstring& url) = 0;
    // The address the frame shows (the last one, after redirects).
    virtual std::wstring GetURL() const = 0;
    // The page the frame shows (its HTML; empty before the first page).
    virtual std::wstring GetContent() const = 0;
};

// The events of a browser. The library provides the constructor, the destructor and the
// loading-state and context-menu events; the others are the sink's.
class ICefBrowserEvent {
public:
    ICefBrowserEvent();
    virtual ~ICefBrowserEvent();
    // A frame finished loading a page, whatever its HTTP status.
    virtual void OnLoadEnd(std::shared_ptr<IFrame> frame) = 0;
    // A frame could not load an address: the network error (-202 when the server's
    // certificate was not accepted, -310 for too many redirects, -105 for every other
    // failure), its text and the address.
    virtual void OnLoadError(std::shared_ptr<IFrame> frame, int errorCode, const std::wstring& errorText,
                             const std::wstring& failedUrl) = 0;
    // The browser began (true) or ended loading; nothing happens unless overridden.
    virtual void OnLoadingStateChange(bool isLoading);
    // The user chose an item of the page's context menu; nothing unless overridden.
    virtual void OnContextMenuCommand(int commandId);
    // The frame's address changed.
    virtual void OnAddressChange(std::shared_ptr<IFrame> frame, const std::wstring& url) = 0;
    // The page's title changed.
    virtual void OnTitleChange(const std::wstring& title) = 0;
    // The page asks for a pop-up window: true lets the browser open it.
    virtual bool OnBeforePopup(const std::wstring& url) = 0;
};

class IWebBrowser {
public:
    virtual ~IWebBrowser();
    virtual void SetEventSink(ICefBrowserEvent* sink) = 0;
    // Makes the browser's window in `parent` and loads the start address; the other
    // arguments are the browser's settings, recorded only. A second call does nothing.
    virtual void Create(HWND parent, const std::wstring& startUrl, int settings, bool offscreen,
                        std::uint64_t context, int flags) = 0;
    virtual HWND GetWindow() const = 0;
    // Empty before Create.
    virtual std::shared_ptr<IFrame> GetMainFrame() = 0;
    // The cookies of each address's own host (a parent domain's stay); every cookie for
    // an empty list.
    virtual void DeleteCookies(const std::vector<std::string>& urls) = 0;
    // The zoom level: 0.0 is 100 %, each 1.0 another 100 %.
    virtual double GetZoomLevel() const = 0;
    virtual void SetZoomLevel(const double& level) = 0;
    virtual void SetFocus(bool focus) = 0;
};

class Cef {
public:
    Cef() = delete;
    static std::shared_ptr<IWebBrowser> createCefBrowser();
    // The browsers' cache is emptied at the next start of the client.
    static void markResetCefCache();
};

}  // namespace CefWrapper
