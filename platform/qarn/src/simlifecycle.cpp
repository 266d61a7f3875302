/*
 * Plays the framework's side of signing in. Calls made to the life cycle are journaled, and the
 * report, require and browser methods send states and requests back through notifiers, callbacks
 * and the browser. The mutex guards the held browser, listener and callbacks, the finish address
 * and the last caller; methods copy what they need under it and call out after releasing it, since
 * the code called may come back in. finishAt arms an automatic end of the sign-in, which the
 * browser's next matching navigation result sets off. The object must be owned by a shared_ptr,
 * because it hands out pointers to itself.
 */
#include "qarn/simlifecycle.h"

#include <mutex>
#include <utility>

#include "simcallbackset.h"
#include "simchangenotifier.h"

namespace QarnUnified::sim {

namespace {

// Presents a SimError as a service event. It owns its copy, so the event does not depend on the
// error it was made from.
class SimServiceEvent final : public ServiceEvent {
public:
    explicit SimServiceEvent(SimError error) : m_error(std::move(error)) {}

    int getCode() const override { return m_error.code; }
    int getSecondaryCode() const override { return m_error.secondaryCode; }
    std::wstring getText() const override { return m_error.text; }
    int getReason() const override { return m_error.reason; }
    bool isResetRecommended() const override { return m_error.resetRecommended; }
    int getCategory() const override { return m_error.category; }

private:
    SimError m_error;
};

// A null callback is journaled as "null", so the journal shows that one was passed without a name
// being asked of it.
std::string Named(const std::shared_ptr<UnifiedCallback>& callback) {
    return callback ? callback->getName() : "null";
}

// The address without its query and fragment.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

// The framework's listener of its browser: keeps every result and tells the life cycle,
// while it exists. The browser may report on any thread.
class SimLifeCycle::Listener final : public SSOBrowserListener {
public:
    explicit Listener(std::weak_ptr<SimLifeCycle> lifeCycle) : m_lifeCycle(std::move(lifeCycle)) {}

    void OnNavigationResult(NavigationResultEnum::NavigationResult result, std::string_view url,
                            std::string_view pageHtml) override {
        {
            // The result is stored before the life cycle hears of it, so code run by its reaction
            // already finds it in navigationResults(). The lock ends first, because that call
            // takes it again. Of the page only the size is kept.
            std::lock_guard lock(m_mutex);
            m_results.push_back({static_cast<int>(result), std::string(url), pageHtml.size()});
        }
        // The life cycle owns this listener, so a strong pointer back would keep both alive for
        // ever. A result that arrives after the life cycle has gone is still stored, but starts
        // nothing.
        if (const std::shared_ptr<SimLifeCycle> lifeCycle = m_lifeCycle.lock()) {
            lifeCycle->onNavigationResult(static_cast<int>(result), url, pageHtml.size());
        }
    }

    std::vector<SimNavigationResult> results() const {
        std::lock_guard lock(m_mutex);
        return m_results;
    }

private:
    std::weak_ptr<SimLifeCycle> m_lifeCycle;
    mutable std::mutex m_mutex;
    std::vector<SimNavigationResult> m_results;
};

std::shared_ptr<ServiceEvent> makeError(SimError error) {
    return std::make_shared<SimServiceEvent>(std::move(error));
}

// The list keeps the order of the errors; no errors give an empty list, not a null one.
ServiceEventList makeErrorList(const std::vector<SimError>& errors) {
    auto list = std::make_shared<std::vector<std::shared_ptr<ServiceEvent>>>();
    for (const SimError& error : errors) {
        list->push_back(makeError(error));
    }
    return list;
}

// The callback sets are given the member m_calls, because the parameter has been moved from by
// then. Members are initialized in the order of their declaration, so m_calls has to stay declared
// before them.
SimLifeCycle::SimLifeCycle(std::shared_ptr<SimCallJournal> calls)
    : m_calls(std::move(calls)),
      m_stateNotifier(std::make_shared<SimChangeNotifier>("LifeCycle.state")),
      m_ssoSessionNotifier(std::make_shared<SimChangeNotifier>("LifeCycle.ssoSessionState")),
      m_cancelNotifier(std::make_shared<SimChangeNotifier>("SingleSignOn.cancel")),
      m_sessionExpiryCallbacks(
          std::make_unique<SimCallbackSet<SSOSessionExpiryPromptCallback>>(m_calls, "LifeCycle")),
      m_refreshTokenCallbacks(
          std::make_unique<SimCallbackSet<RefreshTokenAboutToExpirePromptCallback>>(m_calls, "LifeCycle")) {}

SimLifeCycle::~SimLifeCycle() = default;

std::shared_ptr<LifeCycleNotifiers> SimLifeCycle::getNotifiers() { return shared_from_this(); }

std::shared_ptr<SingleSignOn> SimLifeCycle::getSingleSignOn() { return shared_from_this(); }

// A new browser gets the framework's listener; one let go is only dropped (it holds the
// listener weakly).
void SimLifeCycle::setSSOBrowser(std::shared_ptr<SSOBrowser> browser) {
    m_calls->record("LifeCycle.setSSOBrowser(" + Named(browser) + ")");
    // A second reference to the new browser is needed because the swap turns `browser` into the
    // previous one. That one is released with the parameter, once the lock is gone.
    const std::shared_ptr<SSOBrowser> added = browser;
    std::shared_ptr<Listener> listener;
    {
        const std::lock_guard lock(m_mutex);
        std::swap(m_browser, browser);
        // Null only lets the old browser go. Setting the browser already held does not register
        // the listener a second time.
        if (!added || added == browser) {
            return;
        }
        // One listener serves all browsers in turn, so the results of successive browsers gather
        // in one list.
        if (!m_listener) {
            m_listener = std::make_shared<Listener>(weak_from_this());
        }
        listener = m_listener;
    }
    // Registration runs the browser's own code, which may report a result at once; that report
    // would take the mutex, so it must be free here.
    added->RegisterListener(listener);
}

void SimLifeCycle::start(std::shared_ptr<LifeCycleCallback> callback) {
    m_calls->record("LifeCycle.start(" + Named(callback) + ")");
    const std::lock_guard lock(m_mutex);
    // The previous callback ends up in the parameter, which outlives the lock, so its destructor
    // may call the life cycle.
    std::swap(m_callback, callback);
}

// The callback stays: the framework asks it again at its next request, after a
// sign-out too, until the next start replaces it.
void SimLifeCycle::stop() { m_calls->record("LifeCycle.stop()"); }

// The callback goes after the lock is released: its destructor is the plug-in's code.
void SimLifeCycle::releaseCallback() {
    std::shared_ptr<LifeCycleCallback> released;
    const std::lock_guard lock(m_mutex);
    std::swap(m_callback, released);
}

void SimLifeCycle::resetData(std::shared_ptr<LifeCycleCallback> callback, bool keepCertificate) {
    m_calls->record("LifeCycle.resetData(" + Named(callback) + ", " + (keepCertificate ? "true" : "false") +
                    ")");
    // The provider is told first, the handler set by onResetData second; either may be absent. The
    // pointer returned by resetDataCallback() keeps the provider alive during the call.
    if (const std::shared_ptr<ProviderResetDataCallback> provider = resetDataCallback()) {
        provider->InvokeResetData(keepCertificate);
    }
    if (m_resetDataHandler) {
        m_resetDataHandler(keepCertificate);
    }
}

void SimLifeCycle::registerProviderResetDataCallback(std::shared_ptr<ProviderResetDataCallback> callback) {
    m_calls->record("LifeCycle.registerProviderResetDataCallback(" + Named(callback) + ")");
    const std::lock_guard lock(m_mutex);
    m_resetDataCallback = callback;
    // The plain address is kept beside the weak pointer for comparison only and is never followed.
    // It still matches when the callback unregisters from its own destructor, when the weak
    // pointer can no longer be locked.
    m_resetDataCallbackIdentity = callback.get();
}

void SimLifeCycle::unregisterProviderResetDataCallback(const ProviderResetDataCallback* callback) {
    m_calls->record("LifeCycle.unregisterProviderResetDataCallback()");
    const std::lock_guard lock(m_mutex);
    // A callback that has been replaced cannot remove its successor: after A and then B register,
    // unregistering A changes nothing.
    if (callback != nullptr && callback == m_resetDataCallbackIdentity) {
        m_resetDataCallback.reset();
        m_resetDataCallbackIdentity = nullptr;
    }
}

bool SimLifeCycle::holdsResetDataCallback() const {
    const std::lock_guard lock(m_mutex);
    return !m_resetDataCallback.expired();
}

void SimLifeCycle::onResetData(std::function<void(bool keepCertificate)> handler) {
    m_resetDataHandler = std::move(handler);
}

void SimLifeCycle::cancelSingleSignOn() { m_calls->record("LifeCycle.cancelSingleSignOn()"); }

void SimLifeCycle::renewSSOSession() { m_calls->record("LifeCycle.renewSSOSession()"); }

void SimLifeCycle::refreshOAuthSession() { m_calls->record("LifeCycle.refreshOAuthSession()"); }

void SimLifeCycle::addSSOSessionExpiryPromptCallback(
    std::shared_ptr<SSOSessionExpiryPromptCallback> callback) {
    m_sessionExpiryCallbacks->add("addSSOSessionExpiryPromptCallback", std::move(callback));
}

void SimLifeCycle::removeSSOSessionExpiryPromptCallback(
    std::shared_ptr<SSOSessionExpiryPromptCallback> callback) {
    m_sessionExpiryCallbacks->remove("removeSSOSessionExpiryPromptCallback", callback);
}

void SimLifeCycle::addRefreshTokenAboutToExpirePromptCallback(
    std::shared_ptr<RefreshTokenAboutToExpirePromptCallback> callback) {
    m_refreshTokenCallbacks->add("addRefreshTokenAboutToExpirePromptCallback", std::move(callback));
}

void SimLifeCycle::removeRefreshTokenAboutToExpirePromptCallback(
    std::shared_ptr<RefreshTokenAboutToExpirePromptCallback> callback) {
    m_refreshTokenCallbacks->remove("removeRefreshTokenAboutToExpirePromptCallback", callback);
}

std::shared_ptr<ChangeNotifier> SimLifeCycle::getStateNotifier() { return m_stateNotifier; }

std::shared_ptr<ChangeNotifier> SimLifeCycle::getSSOSessionStateNotifier() { return m_ssoSessionNotifier; }

std::shared_ptr<ChangeNotifier> SimLifeCycle::getCancelNotifier() { return m_cancelNotifier; }

void SimLifeCycle::reportState(int state) {
    // The state is stored before anyone is told, so whoever reads it during the notice gets the
    // new one. The follower hears it before the subscribers do. There is no comparison with the
    // old state: reporting the same one twice notifies twice.
    m_state = static_cast<LifeCycleStateEnum::LifeCycleState>(state);
    if (m_stateFollower) {
        m_stateFollower(state);
    }
    m_stateNotifier->notify();
}

void SimLifeCycle::followStates(std::function<void(int state)> follower) {
    m_stateFollower = std::move(follower);
}

void SimLifeCycle::reportStates(const std::vector<int>& states) {
    // Each state is delivered to the follower and all subscribers before the next is stored, so
    // none is skipped or merged.
    for (const int state : states) {
        reportState(state);
    }
}

void SimLifeCycle::reportSSOSessionState(int state) {
    m_ssoSessionState = state;
    m_ssoSessionNotifier->notify();
}

void SimLifeCycle::reportCancelled(bool cancelled) {
    // As with the states, the flag is set first; subscribers get no argument and have to read it.
    m_cancelled = cancelled;
    m_cancelNotifier->notify();
}

// The session's time is in microseconds, the refresh token's in seconds. Nobody is notified;
// sessionExpiring is the call that sets a time and prompts as well.
void SimLifeCycle::setRemainingTime(std::int64_t sessionMicroseconds, std::int32_t refreshSeconds) {
    m_sessionRemaining = sessionMicroseconds;
    m_refreshRemaining = refreshSeconds;
}

// The callback is held during the call: a start from inside it may replace it.
template <class... Parameters, class... Arguments>
bool SimLifeCycle::ask(void (LifeCycleCallback::*request)(Parameters...), Arguments&&... arguments) {
    const std::shared_ptr<LifeCycleCallback> callback = this->callback();
    if (callback) {
        ((*callback).*request)(std::forward<Arguments>(arguments)...);
    }
    // False means that no callback was held and nothing was asked, as before the first start or
    // after releaseCallback. True says only that the request was delivered.
    return callback != nullptr;
}

bool SimLifeCycle::signedIn() { return ask(&LifeCycleCallback::OnSignedIn); }

bool SimLifeCycle::requireBrowser() { return ask(&LifeCycleCallback::OnSSOBrowserRequired); }

bool SimLifeCycle::requireEmailAddress(ServiceEventList errors) {
    return ask(&LifeCycleCallback::OnUserProfileEmailAddressRequired, std::move(errors));
}

bool SimLifeCycle::requireCredentials(std::uint32_t authenticatorId, ServiceEventList errors) {
    return ask(&LifeCycleCallback::OnCredentialsRequired, authenticatorId, std::move(errors));
}

bool SimLifeCycle::requireSignIn(ServiceEventList errors) {
    return ask(&LifeCycleCallback::OnSignInRequired, std::move(errors));
}

bool SimLifeCycle::requireLocalAuthentication() {
    return ask(&LifeCycleCallback::OnLocalAuthenticationRequired);
}

bool SimLifeCycle::requireMeetingSiteSelection() {
    // The callback gets a new, default-constructed selection at each request, so nothing carries
    // over from an earlier one.
    return ask(&LifeCycleCallback::OnMeetingSiteSelectionRequired, std::make_shared<MeetingSiteSelection>());
}

std::size_t SimLifeCycle::requireSessionExpiryPrompt() {
    const auto held = m_sessionExpiryCallbacks->held();
    for (const auto& callback : held) {
        callback->OnSSOSessionExpiryPromptRequired();
    }
    // The count is the number of callbacks prompted; 0 means that none was registered.
    return held.size();
}

std::size_t SimLifeCycle::requireRefreshTokenPrompt() {
    const auto held = m_refreshTokenCallbacks->held();
    for (const auto& callback : held) {
        callback->OnRefreshTokenAboutToExpirePromptRequired();
    }
    return held.size();
}

std::size_t SimLifeCycle::sessionExpiring(std::int32_t seconds) {
    // The new remaining time must be in place before the prompts, since a callback may read it
    // while it is being asked.
    m_refreshRemaining = seconds;
    return requireRefreshTokenPrompt();
}

// The browser is held during the call: the browser may be replaced from inside it.
bool SimLifeCycle::tellBrowser(void (SSOBrowser::*request)(int), int callerId) {
    // browserFor also notes the caller, even when there is no browser to tell. That caller is the
    // one whose browser is hidden when the sign-in finishes.
    const std::shared_ptr<SSOBrowser> browser = browserFor(callerId);
    if (browser) {
        ((*browser).*request)(callerId);
    }
    return browser != nullptr;
}

bool SimLifeCycle::showBrowser(int callerId) { return tellBrowser(&SSOBrowser::Show, callerId); }

bool SimLifeCycle::hideBrowser(int callerId) { return tellBrowser(&SSOBrowser::Hide, callerId); }

// NavigateTo takes the address as well as the caller, so it does not fit the member pointer of
// tellBrowser; the steps are otherwise the same.
bool SimLifeCycle::navigateBrowser(const std::string& url, int callerId) {
    const std::shared_ptr<SSOBrowser> browser = browserFor(callerId);
    if (browser) {
        browser->NavigateTo(url, callerId);
    }
    return browser != nullptr;
}

std::vector<SimNavigationResult> SimLifeCycle::navigationResults() const {
    std::shared_ptr<Listener> listener;
    {
        const std::lock_guard lock(m_mutex);
        // Only the pointer is copied under this mutex; the results are read under the listener's
        // own. Before the first browser is set there is no listener and the list is empty.
        listener = m_listener;
    }
    return listener ? listener->results() : std::vector<SimNavigationResult>{};
}

// Arms one finish page; a later call replaces it and an empty address disarms it.
void SimLifeCycle::finishAt(std::string url) {
    const std::lock_guard lock(m_mutex);
    m_finishAddress = std::move(url);
}

// The finish page ends the sign-in as the framework ends it after the identity
// provider's answer: the browser may go, the states pass and the user is signed in.
void SimLifeCycle::onNavigationResult(int result, std::string_view url, std::size_t /*htmlBytes*/) {
    int callerId = 0;
    {
        const std::lock_guard lock(m_mutex);
        // Only a successful result at the armed page counts. Query and fragment are ignored on
        // both sides: with "host/done?code=1" armed, "host/done#top" matches and "host/done/x"
        // does not.
        if (result != NavigationResultEnum::SUCCESS || m_finishAddress.empty() ||
            WithoutQuery(url) != WithoutQuery(m_finishAddress)) {
            return;
        }
        // Clearing the address under the same lock as the comparison lets a page finish the
        // sign-in once, even if two threads report it together. The next sign-in needs a new
        // finishAt.
        m_finishAddress.clear();
        callerId = m_lastCallerId;
    }
    // The block above has released the mutex, which hideBrowser takes again through browserFor.
    // The order matters to the plug-in: by the time OnSignedIn arrives, the browser has been told
    // to hide and the state is SIGNEDIN. All of this runs on the thread that reported the
    // navigation.
    hideBrowser(callerId);
    reportStates({LifeCycleStateEnum::SIGNINGIN, LifeCycleStateEnum::SIGNEDIN});
    signedIn();
}

std::shared_ptr<LifeCycleCallback> SimLifeCycle::callback() const {
    const std::lock_guard lock(m_mutex);
    return m_callback;
}

std::shared_ptr<SSOBrowser> SimLifeCycle::browser() const {
    const std::lock_guard lock(m_mutex);
    return m_browser;
}

// The browser held now, for a request of that caller.
std::shared_ptr<SSOBrowser> SimLifeCycle::browserFor(int callerId) {
    const std::lock_guard lock(m_mutex);
    m_lastCallerId = callerId;
    return m_browser;
}

std::shared_ptr<ProviderResetDataCallback> SimLifeCycle::resetDataCallback() const {
    const std::lock_guard lock(m_mutex);
    // Null when no callback is registered or when the registered one has been destroyed, since
    // registration does not keep it alive.
    return m_resetDataCallback.lock();
}

std::vector<std::shared_ptr<SSOSessionExpiryPromptCallback>> SimLifeCycle::sessionExpiryCallbacks() const {
    return m_sessionExpiryCallbacks->held();
}

std::vector<std::shared_ptr<RefreshTokenAboutToExpirePromptCallback>> SimLifeCycle::refreshTokenCallbacks()
    const {
    return m_refreshTokenCallbacks->held();
}

std::size_t SimLifeCycle::stateSubscriberCount() const { return m_stateNotifier->connectedCount(); }

std::size_t SimLifeCycle::ssoSessionSubscriberCount() const { return m_ssoSessionNotifier->connectedCount(); }

std::size_t SimLifeCycle::cancelSubscriberCount() const { return m_cancelNotifier->connectedCount(); }

}  // namespace QarnUnified::sim
