#pragma once
// A life-cycle controller played by the simulated client, in a build of the plug-in for
// simulation (liblanterra-scripted.so) while the library has no sign-in life cycle of
// its own: the client names a report, the controller sends it to its observers (the
// plug-in's adapter), as the real controller does when the framework reports. It shows
// no sign-in screens and keeps no framework state: Stop reports the shutdown at once,
// as a controller does when the life cycle is signed out.

#include <memory>
#include <string_view>
#include <vector>

#include "lifecycle/ilifecyclecontroller.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"

class ScriptedLifecycleController final : public ILifecycleController {
public:
    ScriptedLifecycleController();

    // IObservableObject: observers held weakly, in order.
    void AddObserver(std::weak_ptr<IObserverObject> observer) override;
    void RemoveObserver(std::weak_ptr<IObserverObject> observer) override;

    void Start() override {}
    void Stop() override;
    void CancelSingleSignOn() override {}
    void RenewSSOSessionRequested() override {}
    void OnSignInRequested() override {}
    void OnSignOutRequested() override {}
    void OnForcedSignOutRequested(const std::wstring&) override {}
    void OnResetQuelvoRequested() override {}
    void OnSwitchedToHubView() override {}
    void SetResetPending(bool) override {}
    void SetSecurePhoneCertificatePresent(bool) override {}
    std::shared_ptr<ILifecycleView> GetView() override { return m_view; }

    // Sends the named report ("loginSuccess", "credentialsRequired", "waitingForNetwork")
    // to the observers; false for any other name.
    bool Report(std::string_view name);

private:
    void Notify(void (ILifecycleControllerObserver::*report)());

    std::shared_ptr<ILifecycleView> m_view;
    std::vector<std::weak_ptr<IObserverObject>> m_observers;
};
