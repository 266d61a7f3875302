#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "browsersim/pagefetch.h"
#include "cefwrapper/cefwrapper.h"
#include "cefwrapper/sim.h"

namespace CefWrapper {

class SimCefBrowser;

// The main frame of a browser: what it shows belongs to the browser.
class SimFrame final : public IFrame {
public:
    explicit SimFrame(std::weak_ptr<SimCefBrowser> browser) : m_browser(std::move(browser)) {}
    void LoadURL(const std::wstring& url) override;
    std::wstring GetURL() const override;
    std::wstring GetContent() const override;

private:
    std::weak_ptr<SimCefBrowser> m_browser;
};

// One browser. Its state is the UI thread's; a page is fetched on a pool thread, which
// hands it back through the UI queue, where it counts only while the browser lives and
// the load is still its latest.
class SimCefBrowser final : public IWebBrowser, public std::enable_shared_from_this<SimCefBrowser> {
public:
    SimCefBrowser();
    ~SimCefBrowser() override;

    void SetEventSink(ICefBrowserEvent* sink) override { m_sink = sink; }
    void Create(HWND parent, const std::wstring& startUrl, int settings, bool offscreen,
                std::uint64_t context, int flags) override;
    HWND GetWindow() const override { return m_window; }
    std::shared_ptr<IFrame> GetMainFrame() override { return m_frame; }
    void DeleteCookies(const std::vector<std::string>& urls) override;
    double GetZoomLevel() const override { return m_zoomLevel; }
    void SetZoomLevel(const double& level) override;
    void SetFocus(bool focus) override;

    void load(const std::string& url);
    void end();
    const std::string& url() const { return m_url; }
    const std::string& page() const { return m_page; }
    sim::BrowserSnapshot snapshot() const;

private:
    void finish(std::uint64_t load, const browsersim::FetchedPage& page);
    void show(std::uint64_t load, const std::string& url, int status, std::string page);
    void fail(std::uint64_t load, const std::string& url, int errorCode);

    HWND m_window = nullptr;
    ICefBrowserEvent* m_sink = nullptr;
    std::shared_ptr<SimFrame> m_frame;
    bool m_ended = false;
    std::uint64_t m_load = 0;
    std::string m_startUrl;
    std::string m_url;
    int m_status = 0;
    std::string m_page;
    double m_zoomLevel;
};

}  // namespace CefWrapper
