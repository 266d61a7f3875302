#pragma once
// The life-cycle controller: follows the service framework's sign-in life cycle, shows
// the sign-in screens in the life-cycle view and reports what happens to its observers
// (ILifecycleControllerObserver: the plug-in's adapter). The plug-in object builds it at
// start-up through its factory, registers the adapter, starts it, calls the operations
// below from its host interfaces on the UI thread, and stops it at unload.
// LifecycleController is the library's.

#include <memory>
#include <string>

#include "lifecycle/ilifecycleview.h"
#include "signin/iobservableobject.h"

class ILifecycleController : public virtual IObservableObject {
public:
    // Subscribes to the framework's life cycle and registers its callbacks.
    virtual void Start() = 0;  // 0
    // Ends the subscriptions; reports shutdown through its observers at once when the
    // life cycle is signed out or shows the browser, otherwise at the framework's next
    // callback.
    virtual void Stop() = 0;                                                // 1
    virtual void CancelSingleSignOn() = 0;                                  // 2
    virtual void RenewSSOSessionRequested() = 0;                            // 3
    virtual void OnSignInRequested() = 0;                                   // 4
    virtual void OnSignOutRequested() = 0;                                  // 5
    virtual void OnForcedSignOutRequested(const std::wstring& reason) = 0;  // 6
    virtual void OnResetQuelvoRequested() = 0;                              // 7
    virtual void OnSwitchedToHubView() = 0;                                 // 8
    virtual void SetResetPending(bool pending) = 0;                         // 9
    virtual void SetSecurePhoneCertificatePresent(bool present) = 0;        // 10
    virtual std::shared_ptr<ILifecycleView> GetView() = 0;                  // 11
};
