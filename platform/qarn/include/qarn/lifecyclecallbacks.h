#pragma once
// The callbacks of the sign-in life cycle that the system implements and hands to the
// framework, and the single-sign-on browser that the framework drives. The framework
// calls them on a thread of its own, which may be any thread; each answers getName with
// its type name. Every handler does nothing unless overridden.

#include <cstdint>
#include <memory>
#include <string>

#include "qarn/serviceevent.h"
#include "qarn/ssobrowserlistener.h"
#include "qarn/unifiedcallback.h"

namespace QarnUnified {

// The framework's choice of meeting sites, handed with its request to choose one.
class MeetingSiteSelection {
public:
    virtual ~MeetingSiteSelection();
};

// Handed to the life cycle with every start.
class LifeCycleCallback : public UnifiedCallback {
public:
    ~LifeCycleCallback() override;
    std::string getName() const override;
    virtual void OnSignedIn();
    virtual void OnSSOBrowserRequired();
    virtual void OnUserProfileEmailAddressRequired(ServiceEventList errors);
    virtual void OnCredentialsRequired(std::uint32_t authenticatorId, ServiceEventList errors);
    virtual void OnSignInRequired(ServiceEventList errors);
    virtual void OnLocalAuthenticationRequired();
    virtual void OnMeetingSiteSelectionRequired(std::shared_ptr<MeetingSiteSelection> sites);
};

class UnsupportedAuthenticatorCallback : public UnifiedCallback {
public:
    ~UnsupportedAuthenticatorCallback() override;
    std::string getName() const override;
    virtual void OnUnsupportedAuthenticator(std::int32_t authenticator);
};

// Registered with the life cycle: the single-sign-on session has expired.
class SSOSessionExpiryPromptCallback : public UnifiedCallback {
public:
    ~SSOSessionExpiryPromptCallback() override;
    std::string getName() const override;
    virtual void OnSSOSessionExpiryPromptRequired();
};

// Registered with the life cycle: the session's refresh token is about to expire.
class RefreshTokenAboutToExpirePromptCallback : public UnifiedCallback {
public:
    ~RefreshTokenAboutToExpirePromptCallback() override;
    std::string getName() const override;
    virtual void OnRefreshTokenAboutToExpirePromptRequired();
};

// Registered with the life cycle: the framework resets the user's data, and the
// provider of the sign-in pages drops what it keeps of the user. The argument says
// whether the secure-phone certificate is kept.
class ProviderResetDataCallback : public UnifiedCallback {
public:
    ~ProviderResetDataCallback() override;
    std::string getName() const override;
    virtual void InvokeResetData(bool keepCertificate);
};

// The embedded browser in which the framework opens its single-sign-on pages: it loads
// the addresses given, is shown while the framework shows its pages and may go when it
// hides them, and reports every finished page to the listener registered. The caller id
// names the framework's part that asks.
class SSOBrowser : public UnifiedCallback {
public:
    ~SSOBrowser() override;
    std::string getName() const override;
    virtual void NavigateTo(std::string url, int callerId);
    virtual void Show(int callerId);
    virtual void Hide(int callerId);
    virtual void RegisterListener(std::shared_ptr<SSOBrowserListener> listener);
    virtual void UnregisterListener();
};

}  // namespace QarnUnified
