#include "qarn/simlifecycle.h"

#include <utility>

#include "simcallbackset.h"
#include "simchangenotifier.h"

namespace QarnUnified::sim {

namespace {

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

std::string Named(const std::shared_ptr<UnifiedCallback>& callback) {
    return callback ? callback->getName() : "null";
}

}  // namespace

std::shared_ptr<ServiceEvent> makeError(SimError error) {
    return std::make_shared<SimServiceEvent>(std::move(error));
}

ServiceEventList makeErrorList(const std::vector<SimError>& errors) {
    auto list = std::make_shared<std::vector<std::shared_ptr<ServiceEvent>>>();
    for (const SimError& error : errors) {
        list->push_back(makeError(error));
    }
    return list;
}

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

void SimLifeCycle::setSSOBrowser(std::shared_ptr<SSOBrowser> browser) {
    m_calls->record("LifeCycle.setSSOBrowser(" + Named(browser) + ")");
    const std::lock_guard lock(m_mutex);
    std::swap(m_browser, browser);
}

void SimLifeCycle::start(std::shared_ptr<LifeCycleCallback> callback) {
    m_calls->record("LifeCycle.start(" + Named(callback) + ")");
    const std::lock_guard lock(m_mutex);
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
    if (m_resetDataHandler) {
        m_resetDataHandler(keepCertificate);
    }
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
    for (const int state : states) {
        reportState(state);
    }
}

void SimLifeCycle::reportSSOSessionState(int state) {
    m_ssoSessionState = state;
    m_ssoSessionNotifier->notify();
}

void SimLifeCycle::reportCancelled(bool cancelled) {
    m_cancelled = cancelled;
    m_cancelNotifier->notify();
}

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
    return ask(&LifeCycleCallback::OnMeetingSiteSelectionRequired, std::make_shared<MeetingSiteSelection>());
}

std::size_t SimLifeCycle::requireSessionExpiryPrompt() {
    const auto held = m_sessionExpiryCallbacks->held();
    for (const auto& callback : held) {
        callback->OnSSOSessionExpiryPromptRequired();
    }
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
    m_refreshRemaining = seconds;
    return requireRefreshTokenPrompt();
}

// The browser is held during the call: the browser may be replaced from inside it.
bool SimLifeCycle::tellBrowser(void (SSOBrowser::*request)(int), int callerId) {
    const std::shared_ptr<SSOBrowser> browser = this->browser();
    if (browser) {
        ((*browser).*request)(callerId);
    }
    return browser != nullptr;
}

bool SimLifeCycle::showBrowser(int callerId) { return tellBrowser(&SSOBrowser::Show, callerId); }

bool SimLifeCycle::hideBrowser(int callerId) { return tellBrowser(&SSOBrowser::Hide, callerId); }

std::shared_ptr<LifeCycleCallback> SimLifeCycle::callback() const {
    const std::lock_guard lock(m_mutex);
    return m_callback;
}

std::shared_ptr<SSOBrowser> SimLifeCycle::browser() const {
    const std::lock_guard lock(m_mutex);
    return m_browser;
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
