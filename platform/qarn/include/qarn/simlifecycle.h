#pragma once
// The simulated sign-in life cycle, which tests and the simulated client drive as the
// framework would: the states pass in the order they are reported, the requests for
// the browser, an e-mail address, credentials or a new sign-in come with error lists
// made by makeError, and each reaches the callback handed to the last start, on the
// calling thread. A stop keeps that callback, as the framework does: after a sign-out
// the next request still reaches it. The browser set gets the framework's own listener,
// which keeps every page result; a sign-in through the browser finishes when the page of
// the finish address loads. What it holds and reports is locked as the framework's own
// state, so a report may come from another thread (the browser's pages among them) while
// the plug-in starts, stops or reads it. Used by tests and the simulated client, never
// by the plug-in.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "qarn/lifecycle.h"
#include "qarn/simcalljournal.h"

namespace QarnUnified::sim {

class SimChangeNotifier;
template <class Callback>
class SimCallbackSet;

// A page result that the browser reported to the framework's listener: the result, the
// address and the page's size in bytes (the page itself is not kept).
struct SimNavigationResult {
    int result = 0;
    std::string url;
    std::size_t htmlBytes = 0;
};

// One entry of an error list as the framework would fill it.
struct SimError {
    int code = 0;
    int secondaryCode = 0;
    std::wstring text;
    int reason = 0;
    bool resetRecommended = false;
    int category = 0;
};

std::shared_ptr<ServiceEvent> makeError(SimError error);
ServiceEventList makeErrorList(const std::vector<SimError>& errors);

class SimLifeCycle final : public LifeCycle,
                           public LifeCycleNotifiers,
                           public SingleSignOn,
                           public std::enable_shared_from_this<SimLifeCycle> {
public:
    explicit SimLifeCycle(std::shared_ptr<SimCallJournal> calls);
    ~SimLifeCycle() override;

    std::shared_ptr<LifeCycleNotifiers> getNotifiers() override;
    LifeCycleStateEnum::LifeCycleState getState() const override { return m_state; }
    int getSSOSessionState() const override { return m_ssoSessionState; }
    std::shared_ptr<SingleSignOn> getSingleSignOn() override;
    void setSSOBrowser(std::shared_ptr<SSOBrowser> browser) override;
    void start(std::shared_ptr<LifeCycleCallback> callback) override;
    void stop() override;
    void resetData(std::shared_ptr<LifeCycleCallback> callback, bool keepCertificate) override;
    void cancelSingleSignOn() override;
    void registerProviderResetDataCallback(std::shared_ptr<ProviderResetDataCallback> callback) override;
    void unregisterProviderResetDataCallback(const ProviderResetDataCallback* callback) override;
    void renewSSOSession() override;
    void refreshOAuthSession() override;
    std::int64_t getSSOSessionRemainingTime() const override { return m_sessionRemaining; }
    std::int32_t getRefreshTokenRemainingSeconds() const override { return m_refreshRemaining; }
    void addSSOSessionExpiryPromptCallback(std::shared_ptr<SSOSessionExpiryPromptCallback> callback) override;
    void removeSSOSessionExpiryPromptCallback(
        std::shared_ptr<SSOSessionExpiryPromptCallback> callback) override;
    void addRefreshTokenAboutToExpirePromptCallback(
        std::shared_ptr<RefreshTokenAboutToExpirePromptCallback> callback) override;
    void removeRefreshTokenAboutToExpirePromptCallback(
        std::shared_ptr<RefreshTokenAboutToExpirePromptCallback> callback) override;
    int getSignInProviderKey() const override { return m_signInProviderKey; }

    // LifeCycleNotifiers and SingleSignOn.
    std::shared_ptr<ChangeNotifier> getStateNotifier() override;
    std::shared_ptr<ChangeNotifier> getSSOSessionStateNotifier() override;
    std::shared_ptr<ChangeNotifier> getCancelNotifier() override;
    bool isCancelled() const override { return m_cancelled; }

    // --- Simulation controls ---------------------------------------------------------
    // The framework reports a state (any number, also one outside the enumeration): it
    // becomes the current one, what follows the state hears of it (the system service's
    // account) and then the state's subscribers, also when it is the state already
    // (each report is a notice).
    void reportState(int state);
    // What follows the reported states, before the subscribers hear of them; one.
    void followStates(std::function<void(int state)> follower);
    // Each state in turn, as a sign-in passes through them.
    void reportStates(const std::vector<int>& states);
    void reportSSOSessionState(int state);
    // The user cancels single sign-on in the browser (true) or it is shown again (false).
    void reportCancelled(bool cancelled);
    void setRemainingTime(std::int64_t sessionMicroseconds, std::int32_t refreshSeconds);
    // The framework lets go of the callback of the last start. The simulated client does
    // this before it closes the plug-in's library, whose code the callback is: a
    // client's framework lives as long as its process, the plug-in's library too.
    void releaseCallback();
    // The key of the provider that signs the user in (0 at the start).
    void setSignInProviderKey(int key) { m_signInProviderKey = key; }
    // What the framework does when asked to reset the user's data: runs after the
    // request is recorded, on the calling thread, with the keep-certificate flag.
    void onResetData(std::function<void(bool keepCertificate)> handler);

    // The requests of the framework, to the callback of the last start. Each answers
    // whether there was one to hear it.
    bool signedIn();
    bool requireBrowser();
    bool requireEmailAddress(ServiceEventList errors);
    bool requireCredentials(std::uint32_t authenticatorId, ServiceEventList errors);
    bool requireSignIn(ServiceEventList errors);
    bool requireLocalAuthentication();
    bool requireMeetingSiteSelection();
    // To every prompt callback of the kind held now; how many heard it.
    std::size_t requireSessionExpiryPrompt();
    std::size_t requireRefreshTokenPrompt();
    // The refresh token has that many seconds left, and the prompt callbacks hear of it.
    std::size_t sessionExpiring(std::int32_t seconds);
    // The framework shows or hides its single-sign-on pages in the browser it holds, on
    // the calling thread; whether it held one.
    bool showBrowser(int callerId);
    bool hideBrowser(int callerId);
    // The framework sends the browser it holds to an address; whether it held one.
    bool navigateBrowser(const std::string& url, int callerId);
    // The pages reported to the framework's listener so far, in order.
    std::vector<SimNavigationResult> navigationResults() const;
    // The sign-in through the browser finishes when a page of this address (compared
    // without its query and fragment) loads with success: the framework hides the
    // browser for the caller of its last request, reports SIGNINGIN and SIGNEDIN, and
    // tells the callback the user signed in. Empty: no finish address.
    void finishAt(std::string url);
    // Whether a reset-data callback is held and still alive.
    bool holdsResetDataCallback() const;

    // What the framework holds: the callback of the last start, the browser, the
    // prompt callbacks in registration order.
    std::shared_ptr<LifeCycleCallback> callback() const;
    std::shared_ptr<SSOBrowser> browser() const;
    std::vector<std::shared_ptr<SSOSessionExpiryPromptCallback>> sessionExpiryCallbacks() const;
    std::vector<std::shared_ptr<RefreshTokenAboutToExpirePromptCallback>> refreshTokenCallbacks() const;
    std::size_t stateSubscriberCount() const;
    std::size_t ssoSessionSubscriberCount() const;
    std::size_t cancelSubscriberCount() const;

private:
    template <class... Parameters, class... Arguments>
    bool ask(void (LifeCycleCallback::*request)(Parameters...), Arguments&&... arguments);
    bool tellBrowser(void (SSOBrowser::*request)(int), int callerId);
    void onNavigationResult(int result, std::string_view url, std::size_t htmlBytes);
    std::shared_ptr<SSOBrowser> browserFor(int callerId);
    std::shared_ptr<ProviderResetDataCallback> resetDataCallback() const;

    class Listener;

    std::shared_ptr<SimCallJournal> m_calls;
    std::shared_ptr<SimChangeNotifier> m_stateNotifier;
    std::shared_ptr<SimChangeNotifier> m_ssoSessionNotifier;
    std::shared_ptr<SimChangeNotifier> m_cancelNotifier;
    std::unique_ptr<SimCallbackSet<SSOSessionExpiryPromptCallback>> m_sessionExpiryCallbacks;
    std::unique_ptr<SimCallbackSet<RefreshTokenAboutToExpirePromptCallback>> m_refreshTokenCallbacks;
    // The callback, the browser and its listener, the reset-data callback, the finish
    // address and the last caller.
    mutable std::mutex m_mutex;
    std::shared_ptr<LifeCycleCallback> m_callback;
    std::shared_ptr<SSOBrowser> m_browser;
    std::shared_ptr<Listener> m_listener;
    std::weak_ptr<ProviderResetDataCallback> m_resetDataCallback;
    const ProviderResetDataCallback* m_resetDataCallbackIdentity = nullptr;
    std::string m_finishAddress;
    int m_lastCallerId = 0;
    std::function<void(bool)> m_resetDataHandler;
    std::function<void(int)> m_stateFollower;
    std::atomic<LifeCycleStateEnum::LifeCycleState> m_state{LifeCycleStateEnum::SIGNEDOUT};
    std::atomic<int> m_ssoSessionState{0};
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::int64_t> m_sessionRemaining{0};
    std::atomic<std::int32_t> m_refreshRemaining{0};
    std::atomic<int> m_signInProviderKey{0};
};

}  // namespace QarnUnified::sim
