// Out-of-line destructors, names and empty handlers of the life cycle's objects and
// callbacks, so that each has one type identity shared by every module of the process.

#include "qarn/lifecycle.h"
#include "qarn/serviceevent.h"
#include "qarn/ssobrowserlistener.h"

namespace QarnUnified {

ServiceEvent::~ServiceEvent() = default;
MeetingSiteSelection::~MeetingSiteSelection() = default;
LifeCycleNotifiers::~LifeCycleNotifiers() = default;
SingleSignOn::~SingleSignOn() = default;
LifeCycle::~LifeCycle() = default;
ResetAdvice::~ResetAdvice() = default;
ResetAdvisor::~ResetAdvisor() = default;

LifeCycleCallback::~LifeCycleCallback() = default;
std::string LifeCycleCallback::getName() const { return "LifeCycleCallback"; }
// The life-cycle handlers are empty and not pure, so a subclass overrides just the steps it
// handles; a step it leaves out passes without any reaction.
void LifeCycleCallback::OnSignedIn() {}
void LifeCycleCallback::OnSSOBrowserRequired() {}
void LifeCycleCallback::OnUserProfileEmailAddressRequired(ServiceEventList /*errors*/) {}
// Nothing is signed in from here: without an override, both the authenticator id and the errors
// are discarded. An override needs the id, since the system service's sign-in calls take it to
// name the authenticator.
void LifeCycleCallback::OnCredentialsRequired(std::uint32_t /*authenticatorId*/,
                                              ServiceEventList /*errors*/) {}
void LifeCycleCallback::OnSignInRequired(ServiceEventList /*errors*/) {}
void LifeCycleCallback::OnLocalAuthenticationRequired() {}
// The shared pointer comes by value, so an override that keeps it holds the site selection beyond
// the call; this body makes no selection.
void LifeCycleCallback::OnMeetingSiteSelectionRequired(std::shared_ptr<MeetingSiteSelection> /*sites*/) {}

UnsupportedAuthenticatorCallback::~UnsupportedAuthenticatorCallback() = default;
std::string UnsupportedAuthenticatorCallback::getName() const { return "UnsupportedAuthenticatorCallback"; }
void UnsupportedAuthenticatorCallback::OnUnsupportedAuthenticator(std::int32_t /*authenticator*/) {}

SSOSessionExpiryPromptCallback::~SSOSessionExpiryPromptCallback() = default;
std::string SSOSessionExpiryPromptCallback::getName() const { return "SSOSessionExpiryPromptCallback"; }
void SSOSessionExpiryPromptCallback::OnSSOSessionExpiryPromptRequired() {}

RefreshTokenAboutToExpirePromptCallback::~RefreshTokenAboutToExpirePromptCallback() = default;
std::string RefreshTokenAboutToExpirePromptCallback::getName() const {
    return "RefreshTokenAboutToExpirePromptCallback";
}
void RefreshTokenAboutToExpirePromptCallback::OnRefreshTokenAboutToExpirePromptRequired() {}

ProviderResetDataCallback::~ProviderResetDataCallback() = default;
std::string ProviderResetDataCallback::getName() const { return "ProviderResetDataCallback"; }
// The flag has no effect here, because the default resets nothing at all; an override has to
// honour it itself.
void ProviderResetDataCallback::InvokeResetData(bool /*keepCertificate*/) {}

SSOBrowser::~SSOBrowser() = default;
std::string SSOBrowser::getName() const { return "SSOBrowser"; }
// The browser's defaults load, show and hide nothing, and the caller id is not recorded.
void SSOBrowser::NavigateTo(std::string /*url*/, int /*callerId*/) {}
void SSOBrowser::Show(int /*callerId*/) {}
void SSOBrowser::Hide(int /*callerId*/) {}
// The listener is not stored: this reference to it is gone once the call is over, and no page
// result is ever reported to it from here. An override that reports pages must keep the pointer
// until UnregisterListener.
void SSOBrowser::RegisterListener(std::shared_ptr<SSOBrowserListener> /*listener*/) {}
void SSOBrowser::UnregisterListener() {}

SSOBrowserListener::~SSOBrowserListener() = default;
// The start and abandon notices may be left out by a listener, but OnNavigationResult is pure and
// has no body here, so every concrete listener must supply it.
void SSOBrowserListener::OnNavigationStarted(std::string_view /*url*/) {}
void SSOBrowserListener::OnNavigationAbandoned(std::string_view /*url*/) {}

}  // namespace QarnUnified
