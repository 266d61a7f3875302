#pragma once
// What the sign-in life cycle reports to the plug-in object. A plain interface whose
// first slot is the object's deleting destructor.

class IHubPluginLifecycle {
public:
    virtual ~IHubPluginLifecycle() = default;  // 0
    virtual void OnWaitingForNetwork() = 0;    // 1
    virtual void RestoreHubWindow() = 0;       // 2
    virtual void OnCredentialsRequired() = 0;  // 3
    virtual void EnableResetMenuItem() = 0;    // 4
    virtual void OnLoginSuccess() = 0;         // 5
};
