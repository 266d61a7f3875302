/*
 * Defines the event-name strings and the task-bar message number that the header only declares,
 * and compares names passed in by the host with them. All of these are set up by dynamic
 * initialization when the library loads, so initializers in other source files cannot count on
 * them.
 */
#include "common/globalconstants.h"

#include <cwchar>

#include "win32/window.h"

namespace LocalEventNames {

// The extern declarations in the header give these constants external linkage; a namespace-scope
// const would otherwise be local to this file.
const com::Bstr DestroyAboutDialogEvent(L"DestroyAboutDialogEvent");
const com::Bstr DestroyChangePasswordDialogEvent(L"DestroyChangePasswordDialogEvent");
const com::Bstr RestoreHubWindowEventName(L"RestoreHubWindowEventName");
const com::Bstr hideDockedWindowEvent(L"hideDockedWindowEvent");
const com::Bstr showDockedWindowEvent(L"showDockedWindowEvent");
const com::Bstr SetHubVisibilityStateEvent(L"SetHubVisibilityStateEvent");
const com::Bstr shutDownEventName(L"shutDownEventName");
const com::Bstr OnPowerDownEvent(L"OnPowerDownEvent");
const com::Bstr OnSystemStartFailedEvent(L"OnSystemStartFailedEvent");
const com::Bstr OnSystemLoginFailedEvent(L"OnSystemLoginFailedEvent");
const com::Bstr OnLoginAttemptedEvent(L"OnLoginAttemptedEvent");
const com::Bstr onSingleSignOnBrowserDisplayedEvent(L"onSingleSignOnBrowserDisplayedEvent");
const com::Bstr onSingleSignOnBrowserHiddenEvent(L"onSingleSignOnBrowserHiddenEvent");
const com::Bstr onSSOBrowserCancelEvent(L"onSSOBrowserCancelEvent");
const com::Bstr onResetQuelvoRequestedEvent(L"onResetQuelvoRequestedEvent");
const com::Bstr onSystemTrayHubActivate(L"onSystemTrayHubActivate");

bool Matches(BSTR name, const com::Bstr& eventName) {
    // An event name that could not be allocated at load matches nothing.
    if (name == nullptr || eventName.IsNull()) {
        return false;
    }
    // Stops at the first zero, so a name holding "shutDownEventName", a zero and more characters
    // matches, while "ShutDownEventName" does not.
    return std::wcscmp(name, eventName.Get()) == 0;
}

}  // namespace LocalEventNames

namespace {
// The system gives the same number to every caller that registers this text in a session, or 0 on
// failure.
const UINT g_taskbarButtonCreated = RegisterWindowMessageW(L"TaskbarButtonCreated");
}  // namespace

UINT TaskbarButtonCreatedMessage() { return g_taskbarButtonCreated; }
