/*
 * Makes the single-sign-on view and hands it to the controller's Create, which alone decides
 * whether a null pointer comes back.
 */
#include "signin/sso/ssosigninscreen.h"

#include "signin/sso/ssosigninscreencontroller.h"
#include "signin/sso/ssosigninscreenview.h"

std::shared_ptr<IAuthenticationScreenController> MakeSSOSignInScreen(const ScreenInputs& inputs) {
    return SSOSignInScreenController::Create(
        SSOSignInScreenView::Create(inputs.resourceLoader, inputs.config, inputs.runtime),
        inputs.resourceLoader, inputs.contact, inputs.runtime);
}
