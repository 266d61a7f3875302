#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "browsersim/pagefetch.h"
#include "webbrowser/sim.h"
#include "webbrowser/webbrowser.h"

namespace webbrowser {

// One browser. Its state is the UI thread's; a page is fetched on a pool thread, which
// hands the page back through the UI queue, where it counts only while the browser lives
// and the navigation is still its latest.
class SimWebBrowser final : public IWebBrowser, public std::enable_shared_from_this<SimWebBrowser> {
public:
    SimWebBrowser();
    ~SimWebBrowser() override;

    bool attach(HWND parent, int reserved1, int reserved2) override;
    void prepare(int reserved) override;
    void complete_setup(int reserved) override;
    void set_event_sink(IWebBrowserEvent* sink) override;
    HWND window() const override { return m_window; }
    void set_focus(bool focus) override;
    void delete_all_cookies() override;
    int navigate(const std::string& url, const std::string& headers, int flags) override;
    std::wstring cookie_text(const std::wstring& url) override;
    bool has_cookie(const std::wstring& url, const std::wstring& name) override;
    void delete_cookies(const std::wstring& url, const std::wstring& name) override;
    void content_size(int* width, int* height) override;
    std::string_view page_content() const override { return m_page; }
    void get_zoom(unsigned int* percent) override;
    void set_zoom(const unsigned int& percent) override;
    void run_script(const std::string& script, const std::string& language) override;

    // Loads the address as the user's choice (no start failure, no navigate record).
    void load(const std::string& url);
    // The browser is ended: its window goes, no event comes any more.
    void end();
    sim::BrowserSnapshot snapshot(std::uint32_t handle) const;
    const std::string& url() const { return m_url; }

private:
    void beforeNavigate(std::uint64_t navigation, const std::string& url);
    void finish(std::uint64_t navigation, const browsersim::FetchedPage& page);
    void show(std::uint64_t navigation, const std::string& url, int status, std::string page);
    void fail(std::uint64_t navigation, const std::string& url, long status);

    HWND m_window = nullptr;
    IWebBrowserEvent* m_sink = nullptr;
    bool m_ended = false;
    std::uint64_t m_navigation = 0;
    std::string m_url;
    int m_status = 0;
    std::string m_page;
    unsigned int m_zoom;
};

}  // namespace webbrowser
