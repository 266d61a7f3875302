/*
 * Passes each report of the life-cycle controller on at once, either as a direct call of the
 * plug-in object or, through FireLocalEvent, as a named event at the host runtime. No state is
 * kept between reports, and neither pointer is tested, so both must be valid whenever a report
 * arrives.
 */
#include "lifecycle/lifecyclecontrolleradapter.h"

#include "common/globalconstants.h"

void LifecycleControllerAdapter::OnNetworkUnavailable() { m_plugin->OnWaitingForNetwork(); }

void LifecycleControllerAdapter::OnSystemStartFailed() {
    FireLocalEvent(LocalEventNames::OnSystemStartFailedEvent.Get());
}

void LifecycleControllerAdapter::OnRestoreHubRequested() { m_plugin->RestoreHubWindow(); }

// The only effect of a shown prompt is the Reset menu item; the need for credentials itself is
// reported apart, through OnCredentialsRequired.
void LifecycleControllerAdapter::OnCredentialsPromptShown() { m_plugin->EnableResetMenuItem(); }

void LifecycleControllerAdapter::OnLoginSuccess() { m_plugin->OnLoginSuccess(); }

void LifecycleControllerAdapter::OnLoginAttempted() {
    FireLocalEvent(LocalEventNames::OnLoginAttemptedEvent.Get());
}

void LifecycleControllerAdapter::OnSystemLoginFailed() {
    FireLocalEvent(LocalEventNames::OnSystemLoginFailedEvent.Get());
}

void LifecycleControllerAdapter::OnCredentialsRequired() { m_plugin->OnCredentialsRequired(); }

void LifecycleControllerAdapter::OnReadyForShutdown() {
    FireLocalEvent(LocalEventNames::shutDownEventName.Get());
}

void LifecycleControllerAdapter::OnSingleSignOnBrowserDisplayed() {
    FireLocalEvent(LocalEventNames::onSingleSignOnBrowserDisplayedEvent.Get());
}

void LifecycleControllerAdapter::OnSingleSignOnBrowserHidden() {
    FireLocalEvent(LocalEventNames::onSingleSignOnBrowserHiddenEvent.Get());
}

// The names are the library's constants: neither copied nor freed here.
void LifecycleControllerAdapter::FireLocalEvent(BSTR name) { m_runtime->FireLocalEvent(name, 0, 0); }
