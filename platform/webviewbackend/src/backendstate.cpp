/*
 * Keeps the scripted answers and the log of requests in one process-wide object. The class object,
 * the browsers and the installer write to it as they work, and the list getters hand out copies,
 * so a caller's snapshot does not change under it. Each public method except instance() takes the
 * same non-recursive mutex, so none of them may call another while holding it.
 */
#include "backendstate.h"

#include <algorithm>

namespace webviewbackend {

namespace {

// Must equal the initial value of m_installResult in the header, so that reset() returns to the
// state of a fresh process.
constexpr int kInstalled = -8;

}  // namespace

BackEndState& BackEndState::instance() {
    static BackEndState state;
    return state;
}

sim::Delivery BackEndState::delivery() const {
    std::lock_guard lock(m_mutex);
    return m_delivery;
}

void BackEndState::setDelivery(sim::Delivery delivery) {
    std::lock_guard lock(m_mutex);
    m_delivery = delivery;
}

// Replaces the statuses not yet taken instead of adding to them.
void BackEndState::scriptRuntime(std::vector<int> statuses, int installResult) {
    std::lock_guard lock(m_mutex);
    m_statuses.assign(statuses.begin(), statuses.end());
    m_installResult = installResult;
}

void BackEndState::setRuntimeUsable(bool usable) {
    std::lock_guard lock(m_mutex);
    m_runtimeUsable = usable;
}

bool BackEndState::runtimeUsable() const {
    std::lock_guard lock(m_mutex);
    return m_runtimeUsable;
}

// Statuses are used up in order, and 0 answers once none are left: scripted with {5, 7}, three
// checks answer 5, 7 and 0.
int BackEndState::takeRuntimeStatus(bool installAutomatically, const std::wstring& downloadLink) {
    std::lock_guard lock(m_mutex);
    int status = 0;
    if (!m_statuses.empty()) {
        status = m_statuses.front();
        m_statuses.pop_front();
    }
    m_checks.push_back({installAutomatically, downloadLink, status});
    return status;
}

// Unlike a check's status, the result is not used up; repeated installations answer the same until
// it is scripted anew.
int BackEndState::install() {
    std::lock_guard lock(m_mutex);
    m_installations.push_back(m_installResult);
    return m_installResult;
}

void BackEndState::recordContext(sim::ContextSettings settings) {
    std::lock_guard lock(m_mutex);
    m_contexts.push_back(std::move(settings));
}

std::size_t BackEndState::addBrowser(sim::BrowserState state) {
    std::lock_guard lock(m_mutex);
    m_browsers.push_back(std::move(state));
    // The number is the index in the vector, which stays right because single records are never
    // erased.
    return m_browsers.size() - 1;
}

// The change runs under the lock, so it must not call back into this object. An unknown number is
// ignored, as for a browser that outlives a reset().
void BackEndState::updateBrowser(std::size_t browser, const std::function<void(sim::BrowserState&)>& change) {
    std::lock_guard lock(m_mutex);
    if (browser < m_browsers.size()) {
        change(m_browsers[browser]);
    }
}

void BackEndState::recordAction(int kind) {
    std::lock_guard lock(m_mutex);
    m_actionKinds.push_back(kind);
}

// The caller must hold the lock. A module seen for the first time gets an entry; the reference is
// good only until the next entry is added, since that may move the vector's storage.
sim::ModuleState& BackEndState::moduleLocked(const std::string& module) {
    const auto found =
        std::find_if(m_modules.begin(), m_modules.end(),
                     [&module](const sim::ModuleState& entry) { return entry.label == module; });
    if (found != m_modules.end()) {
        return *found;
    }
    m_modules.push_back({module});
    return m_modules.back();
}

void BackEndState::moduleAttached(const std::string& module) {
    std::lock_guard lock(m_mutex);
    moduleLocked(module).loaded = true;
}

void BackEndState::moduleDetached(const std::string& module) {
    std::lock_guard lock(m_mutex);
    moduleLocked(module).loaded = false;
}

void BackEndState::classObjectRequested(const std::string& module) {
    std::lock_guard lock(m_mutex);
    ++moduleLocked(module).classObjectRequests;
}

void BackEndState::canUnloadNowAsked(const std::string& module) {
    std::lock_guard lock(m_mutex);
    ++moduleLocked(module).canUnloadNowCalls;
}

std::vector<sim::RuntimeCheck> BackEndState::runtimeChecks() const {
    std::lock_guard lock(m_mutex);
    return m_checks;
}

std::vector<int> BackEndState::installations() const {
    std::lock_guard lock(m_mutex);
    return m_installations;
}

std::vector<sim::ContextSettings> BackEndState::contexts() const {
    std::lock_guard lock(m_mutex);
    return m_contexts;
}

std::vector<sim::BrowserState> BackEndState::browsers() const {
    std::lock_guard lock(m_mutex);
    return m_browsers;
}

std::vector<int> BackEndState::actionKinds() const {
    std::lock_guard lock(m_mutex);
    return m_actionKinds;
}

std::vector<sim::ModuleState> BackEndState::modules() const {
    std::lock_guard lock(m_mutex);
    return m_modules;
}

void BackEndState::reset() {
    std::lock_guard lock(m_mutex);
    m_delivery = sim::Delivery::Synchronous;
    m_statuses.clear();
    m_installResult = kInstalled;
    m_runtimeUsable = true;
    m_checks.clear();
    m_installations.clear();
    m_contexts.clear();
    m_browsers.clear();
    m_actionKinds.clear();
    // Module entries stay, with their loaded flags, because a reset does not unload anything; only
    // their counters start again.
    for (sim::ModuleState& module : m_modules) {
        module.classObjectRequests = 0;
        module.canUnloadNowCalls = 0;
    }
}

}  // namespace webviewbackend
