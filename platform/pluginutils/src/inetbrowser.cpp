/*
 * Simulates a browser that stores the page it is given and loads nothing. Showing a page queues a
 * report on the UI queue, which later marks the load as ended and tells the observer, so the
 * observer is not called from within ShowHtml. Each browser enters itself in a shared list while
 * it exists, and the simulation reads the browsers' states through that list.
 */
#include "pluginutils/inetbrowser.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "journal.h"
#include "pluginutils/inetbrowsersim.h"
#include "win32/uiqueue.h"

namespace pluginutils {

namespace {

class SimInetBrowser;

// The browsers that exist, for the simulation control. The lock guards the list.
class BrowserList {
public:
    static BrowserList& instance() {
        static BrowserList list;
        return list;
    }
    void add(const SimInetBrowser* browser) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_browsers.push_back(browser);
    }
    void remove(const SimInetBrowser* browser) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_browsers.erase(std::remove(m_browsers.begin(), m_browsers.end(), browser), m_browsers.end());
    }
    // Returns a copy, so the caller can walk the list without holding the lock.
    std::vector<const SimInetBrowser*> all() const {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_browsers;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<const SimInetBrowser*> m_browsers;
};

class SimInetBrowser final : public InetBrowser, public std::enable_shared_from_this<SimInetBrowser> {
public:
    explicit SimInetBrowser(int type) {
        m_state.type = type;
        // The list holds plain pointers, so being listed does not keep a browser alive; the
        // destructor takes the entry out again.
        BrowserList::instance().add(this);
    }
    ~SimInetBrowser() override { BrowserList::instance().remove(this); }
    SimInetBrowser(const SimInetBrowser&) = delete;
    SimInetBrowser& operator=(const SimInetBrowser&) = delete;

    void Prepare() override {
        Journal::instance().record("InetBrowser.Prepare");
        m_state.prepared = true;
    }

    bool ShowHtml(HVEXAWND place, HWND owner, const std::wstring& html) override {
        Journal::instance().record("InetBrowser.ShowHtml(" + std::to_string(html.size()) + " characters)");
        // A place without a window is refused before anything changes, so the earlier page and its
        // load state stay.
        if (vexaGetHWND(place) == nullptr) {
            return false;
        }
        m_state.place = place;
        m_state.owner = owner;
        m_state.page = html;
        m_state.loadReported = false;
        // At most one report waits at a time: two pages shown before the queue runs give one
        // report, for the second page.
        if (!m_reportQueued) {
            m_reportQueued = true;
            // Held weakly, so a queued report neither keeps the browser alive nor runs on one that
            // has been destroyed.
            win32::uiqueue::post([browser = weak_from_this()] {
                if (const std::shared_ptr<SimInetBrowser> alive = browser.lock()) {
                    alive->ReportLoadEnded();
                }
            });
        }
        return true;
    }

    void FitToPlace() override { m_state.fitted = true; }
    void ShowLoadedPage() override { m_state.pageShown = true; }

    void RegisterLoadEndedObserver(std::weak_ptr<IBrowserLoadEndedEventsObserver> observer) override {
        // There is one observer at a time; a new registration replaces the earlier one.
        m_observer = std::move(observer);
    }

    sim::BrowserState state() const { return m_state; }

private:
    void ReportLoadEnded() {
        // Cleared before the observer is called, so that a page shown from within the callback
        // queues a report of its own.
        m_reportQueued = false;
        m_state.loadReported = true;
        if (const std::shared_ptr<IBrowserLoadEndedEventsObserver> observer = m_observer.lock()) {
            observer->OnBrowserLoadEnded();
        }
    }

    sim::BrowserState m_state;
    std::weak_ptr<IBrowserLoadEndedEventsObserver> m_observer;
    bool m_reportQueued = false;
};

}  // namespace

std::shared_ptr<InetBrowser> InetBrowser::CreateInetBrowser(IPluginRuntime*, QarnUnified::ServiceFactory*,
                                                            int browserType) {
    Journal::instance().record("InetBrowser.CreateInetBrowser(" + std::to_string(browserType) + ")");
    // The browser must be owned by a shared pointer, because weak_from_this would otherwise be
    // empty and no load would be reported. The runtime and the factory are not used.
    return std::make_shared<SimInetBrowser>(browserType);
}

namespace sim {

std::vector<BrowserState> browsers() {
    std::vector<BrowserState> states;
    for (const SimInetBrowser* browser : BrowserList::instance().all()) {
        states.push_back(browser->state());
    }
    return states;
}

}  // namespace sim

}  // namespace pluginutils
