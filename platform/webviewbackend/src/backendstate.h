#pragma once
// The back end's process-wide state: how it answers (the simulation's script) and what
// it was asked (its records), the browsers' records by number. The lock guards it; no
// callback runs while it is held.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "webviewbackend/sim.h"

namespace webviewbackend {

class BackEndState {
public:
    static BackEndState& instance();

    sim::Delivery delivery() const;
    void setDelivery(sim::Delivery delivery);

    void scriptRuntime(std::vector<int> statuses, int installResult);
    void setRuntimeUsable(bool usable);
    bool runtimeUsable() const;
    // The status the next check answers, recorded with the check.
    int takeRuntimeStatus(bool installAutomatically, const std::wstring& downloadLink);
    // The installation's result, recorded.
    int install();

    void recordContext(sim::ContextSettings settings);
    // A new browser's record; its number.
    std::size_t addBrowser(sim::BrowserState state);
    void updateBrowser(std::size_t browser, const std::function<void(sim::BrowserState&)>& change);
    void recordAction(int kind);

    void moduleAttached(const std::string& module);
    void moduleDetached(const std::string& module);
    void classObjectRequested(const std::string& module);
    void canUnloadNowAsked(const std::string& module);

    std::vector<sim::RuntimeCheck> runtimeChecks() const;
    std::vector<int> installations() const;
    std::vector<sim::ContextSettings> contexts() const;
    std::vector<sim::BrowserState> browsers() const;
    std::vector<int> actionKinds() const;
    std::vector<sim::ModuleState> modules() const;

    void reset();

private:
    BackEndState() = default;
    sim::ModuleState& moduleLocked(const std::string& module);

    mutable std::mutex m_mutex;
    sim::Delivery m_delivery = sim::Delivery::Synchronous;
    std::deque<int> m_statuses;
    int m_installResult = -8;
    bool m_runtimeUsable = true;
    std::vector<sim::RuntimeCheck> m_checks;
    std::vector<int> m_installations;
    std::vector<sim::ContextSettings> m_contexts;
    std::vector<sim::BrowserState> m_browsers;
    std::vector<int> m_actionKinds;
    std::vector<sim::ModuleState> m_modules;
};

}  // namespace webviewbackend
