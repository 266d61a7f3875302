#pragma once
// What the life-cycle controller reports to its observers. The plug-in's
// LifecycleControllerAdapter is the one observer; it turns each report into a call of
// the plug-in object or a local event fired through the host runtime.

#include "signin/iobserverobject.h"

class ILifecycleControllerObserver : public IObserverObject {
public:
    virtual void OnNetworkUnavailable() = 0;            // 1
    virtual void OnSystemStartFailed() = 0;             // 2
    virtual void OnRestoreHubRequested() = 0;           // 3
    virtual void OnCredentialsPromptShown() = 0;        // 4
    virtual void OnLoginSuccess() = 0;                  // 5
    virtual void OnLoginAttempted() = 0;                // 6
    virtual void OnSystemLoginFailed() = 0;             // 7
    virtual void OnCredentialsRequired() = 0;           // 8
    virtual void OnReadyForShutdown() = 0;              // 9
    virtual void OnSingleSignOnBrowserDisplayed() = 0;  // 10
    virtual void OnSingleSignOnBrowserHidden() = 0;     // 11
};
