#pragma once
// The life-cycle controller of the build of the plug-in for simulation: the library's
// own, driven by the simulated framework, with the reports that the simulated client
// names added. The library's controller cannot sign in yet (the screens of the sign-in
// flow come later); so the client names the reports that the sign-in would give
// ("loginSuccess", "credentialsRequired", "waitingForNetwork") and this controller
// sends them to the same observers (the plug-in's adapter). Every operation goes to the
// library's controller.

#include <memory>
#include <string_view>

#include "lifecycle/ilifecyclecontroller.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"
#include "signin/observableobject.h"

class ScriptedLifecycleController final : public ILifecycleController, public ObservableObject {
public:
    explicit ScriptedLifecycleController(std::shared_ptr<ILifecycleController> controller)
        : m_controller(std::move(controller)) {}

    // The observers hear both controllers.
    void AddObserver(std::weak_ptr<IObserverObject> observer) override;
    void RemoveObserver(std::weak_ptr<IObserverObject> observer) override;

    void Start() override { m_controller->Start(); }
    void Stop() override { m_controller->Stop(); }
    void CancelSingleSignOn() override { m_controller->CancelSingleSignOn(); }
    void RenewSSOSessionRequested() override { m_controller->RenewSSOSessionRequested(); }
    void OnSignInRequested() override { m_controller->OnSignInRequested(); }
    void OnSignOutRequested() override { m_controller->OnSignOutRequested(); }
    void OnForcedSignOutRequested(const std::wstring& reason) override {
        m_controller->OnForcedSignOutRequested(reason);
    }
    void OnResetQuelvoRequested() override { m_controller->OnResetQuelvoRequested(); }
    void OnSwitchedToHubView() override { m_controller->OnSwitchedToHubView(); }
    void SetResetPending(bool pending) override { m_controller->SetResetPending(pending); }
    void SetSecurePhoneCertificatePresent(bool present) override {
        m_controller->SetSecurePhoneCertificatePresent(present);
    }
    std::shared_ptr<ILifecycleView> GetView() override { return m_controller->GetView(); }

    // Sends the named report to the observers; false for any other name.
    bool Report(std::string_view name);

private:
    std::shared_ptr<ILifecycleController> m_controller;
};
