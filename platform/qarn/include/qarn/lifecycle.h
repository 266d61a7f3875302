#pragma once
// The framework's sign-in life cycle, reached through the system service: its state
// and the single-sign-on session's, their notifiers, the single-sign-on part with the
// cancel flag, start and stop, the single-sign-on browser, the session's renewal and
// the prompt callbacks. Notifiers call their subscribers on the framework's thread.

#include <cstdint>
#include <memory>

#include "qarn/changenotifier.h"
#include "qarn/lifecyclecallbacks.h"

namespace QarnUnified {

namespace LifeCycleStateEnum {
enum LifeCycleState : int {
    SIGNEDOUT = 0,
    SIGNINGOUT = 1,
    SIGNEDIN = 2,
    SIGNINGIN = 3,
    DISCOVERING = 4,
    BROWSER_DISPLAYED = 5,
    RESETTING = 6,
};
}  // namespace LifeCycleStateEnum

class LifeCycleNotifiers {
public:
    virtual ~LifeCycleNotifiers();
    virtual std::shared_ptr<ChangeNotifier> getStateNotifier() = 0;
    virtual std::shared_ptr<ChangeNotifier> getSSOSessionStateNotifier() = 0;
};

// The single-sign-on part: whether the user cancelled single sign-on in the browser.
class SingleSignOn {
public:
    virtual ~SingleSignOn();
    virtual std::shared_ptr<ChangeNotifier> getCancelNotifier() = 0;
    virtual bool isCancelled() const = 0;
};

class LifeCycle {
public:
    virtual ~LifeCycle();
    virtual std::shared_ptr<LifeCycleNotifiers> getNotifiers() = 0;
    // A value outside the enumeration may come from a newer framework.
    virtual LifeCycleStateEnum::LifeCycleState getState() const = 0;
    virtual int getSSOSessionState() const = 0;
    virtual std::shared_ptr<SingleSignOn> getSingleSignOn() = 0;
    virtual void setSSOBrowser(std::shared_ptr<SSOBrowser> browser) = 0;
    // The framework keeps the callback until the next start or the stop, which lets it
    // go; it keeps the browser until another (or none) is set.
    virtual void start(std::shared_ptr<LifeCycleCallback> callback) = 0;
    virtual void stop() = 0;
    // Resets the user's data (keeping the secure-phone certificate when asked): the
    // provider's reset callback runs first; the framework goes on through the
    // life-cycle callback given.
    virtual void resetData(std::shared_ptr<LifeCycleCallback> callback, bool keepCertificate) = 0;
    virtual void cancelSingleSignOn() = 0;
    // The provider's reset callback, run when the user's data is reset. The life cycle
    // holds one, weakly: a callback whose owner let it go is not run. Unregistering one
    // that is not held changes nothing, so that an owner going after another took its
    // place leaves the newer one.
    virtual void registerProviderResetDataCallback(std::shared_ptr<ProviderResetDataCallback> callback) = 0;
    virtual void unregisterProviderResetDataCallback(const ProviderResetDataCallback* callback) = 0;
    virtual void renewSSOSession() = 0;
    virtual void refreshOAuthSession() = 0;
    // What is left of the session, in microseconds and in seconds.
    virtual std::int64_t getSSOSessionRemainingTime() const = 0;
    virtual std::int32_t getRefreshTokenRemainingSeconds() const = 0;
    // Held until removed; removing one not held changes nothing.
    virtual void addSSOSessionExpiryPromptCallback(
        std::shared_ptr<SSOSessionExpiryPromptCallback> callback) = 0;
    virtual void removeSSOSessionExpiryPromptCallback(
        std::shared_ptr<SSOSessionExpiryPromptCallback> callback) = 0;
    virtual void addRefreshTokenAboutToExpirePromptCallback(
        std::shared_ptr<RefreshTokenAboutToExpirePromptCallback> callback) = 0;
    virtual void removeRefreshTokenAboutToExpirePromptCallback(
        std::shared_ptr<RefreshTokenAboutToExpirePromptCallback> callback) = 0;
    // The key of the provider that signs the user in (SystemService::getSignInProvider).
    virtual int getSignInProviderKey() const = 0;
};

// What the framework offers when it advises a reset of the client; the system only asks
// whether it is there, and whether the advice it gives is.
class ResetAdvice {
public:
    virtual ~ResetAdvice();
};

class ResetAdvisor {
public:
    virtual ~ResetAdvisor();
    virtual std::shared_ptr<ResetAdvice> getAdvice() = 0;
};

}  // namespace QarnUnified
