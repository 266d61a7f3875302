/*
 * Stands between the single-sign-on view and whoever observes this controller. Messages go down to
 * the view unchanged, and the view's reports go up through Notify under the same names. Only the
 * report that the view was shown does work of its own first.
 */
#include "signin/sso/ssosigninscreencontroller.h"

#include <utility>

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/fileutils.h"
#include "signin/screencontrollerfactory.h"

std::shared_ptr<SSOSignInScreenController> SSOSignInScreenController::Create(
    const std::shared_ptr<ISSOSignInScreenView>& view,
    const std::shared_ptr<Resource::IResourceLoader>& resourceLoader,
    std::shared_ptr<QarnUnified::ContactService> contact, IPluginRuntime* runtime) {
    // The loader and the runtime are required here but not kept. The contact service may be null,
    // which FillNameAndAvatar handles.
    if (!view || !resourceLoader || runtime == nullptr) {
        return nullptr;
    }
    // The view holds the controller only weakly, so the caller must keep the returned pointer or
    // the view's reports reach nobody.
    return MakeScreenController<SSOSignInScreenController, ISSOSignInScreenViewOberver>(view,
                                                                                        std::move(contact));
}

SSOSignInScreenController::SSOSignInScreenController(std::shared_ptr<ISSOSignInScreenView> view,
                                                     std::shared_ptr<QarnUnified::ContactService> contact)
    : m_view(std::move(view)), m_contact(std::move(contact)) {}

void SSOSignInScreenController::ShowMessage(int type, const std::wstring& text) {
    m_view->ShowMessage(type, text);
}

void SSOSignInScreenController::HideMessage() { m_view->HideMessage(); }

void SSOSignInScreenController::OnSignInButtonPressed() {
    Notify(&ISSOSignInScreenViewOberver::OnSignInButtonPressed);
}

void SSOSignInScreenController::OnManualSettingsPressed() {
    Notify(&ISSOSignInScreenViewOberver::OnManualSettingsPressed);
}

void SSOSignInScreenController::OnResetButtonPressed() {
    Notify(&ISSOSignInScreenViewOberver::OnResetButtonPressed);
}

void SSOSignInScreenController::OnSSOViewDisplayed() {
    // Runs before the relay, so observers are told of a screen whose name and avatar are already
    // filled in.
    FillNameAndAvatar();
    Notify(&ISSOSignInScreenViewOberver::OnSSOViewDisplayed);
}

// Without a photo the avatar keeps what it shows.
void SSOSignInScreenController::FillNameAndAvatar() {
    if (!m_contact) {
        return;
    }
    // Set on every showing, even when the name is empty, so an earlier name does not linger.
    m_view->SetStatusText(PlekCoreUtils::toWideString(m_contact->getDisplayName()));
    if (std::shared_ptr<QarnUnified::Photo> photo =
            m_contact->getPhoto(quelvoutils::FileUtils::getLargeAvatar128Identifier())) {
        m_view->SetImage(std::move(photo));
    }
}
