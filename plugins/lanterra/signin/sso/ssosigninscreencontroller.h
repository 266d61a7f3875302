#pragma once
// The single-sign-on screen's controller: it fills the view with the user's display
// name and avatar from the contact service each time the view is shown, and relays
// Sign In, the reset link, the banner's press and the showing to the life-cycle
// controller. What the user does on this screen is only reported; the sign-on itself
// runs in the embedded browser.

#include <cstdint>
#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "qarn/contactservice.h"
#include "signin/iauthenticationscreencontroller.h"
#include "signin/observableobject.h"
#include "signin/sso/issosigninscreenview.h"
#include "signin/sso/issosigninscreenviewoberver.h"
#include "text/iresourceloader.h"

class SSOSignInScreenController final : public IAuthenticationScreenController,
                                        public ISSOSignInScreenViewOberver,
                                        public ObservableObject,
                                        public std::enable_shared_from_this<SSOSignInScreenController> {
public:
    // Empty when the view, the resource loader or the runtime is missing; without a
    // contact service the name and avatar stay as they are. Registered with the view.
    static std::shared_ptr<SSOSignInScreenController> Create(
        const std::shared_ptr<ISSOSignInScreenView>& view,
        const std::shared_ptr<Resource::IResourceLoader>& resourceLoader,
        std::shared_ptr<QarnUnified::ContactService> contact, IPluginRuntime* runtime);

    SSOSignInScreenController(std::shared_ptr<ISSOSignInScreenView> view,
                              std::shared_ptr<QarnUnified::ContactService> contact);

    // IAuthenticationScreenController
    void ShowMessage(int type, const std::wstring& text) override;
    void HideMessage() override;
    void ProcessCurrentAuthenticationCredentials() override {}
    void FillAuthenticationCredentials(std::uint32_t, bool, bool) override {}
    void DisplayAuthenticationCredentialsSuccessful() override {}
    std::shared_ptr<IView> GetView() override { return m_view; }

    // ISSOSignInScreenViewOberver
    void OnMessagePressed() override {}
    void OnViewCreated() override {}
    void OnSignInButtonPressed() override;
    void OnManualSettingsPressed() override;
    void OnResetButtonPressed() override;
    void OnSSOViewDisplayed() override;

private:
    void FillNameAndAvatar();

    std::shared_ptr<ISSOSignInScreenView> m_view;
    std::shared_ptr<QarnUnified::ContactService> m_contact;
};
