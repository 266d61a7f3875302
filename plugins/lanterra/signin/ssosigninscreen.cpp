/*
 * Passes the resource loader both to the new view and to the controller's Create, and returns that
 * call's result, null or not.
 */
#include "signin/ssosigninscreen.h"

#include "signin/ssosigninscreencontroller.h"
#include "signin/ssosigninscreenview.h"

std::shared_ptr<IAuthenticationScreenController> MakeSSOSignInScreen(const ScreenInputs& inputs) {
    return SSOSignInScreenController::Create(
        SSOSignInScreenView::Create(inputs.resourceLoader, inputs.config, inputs.runtime),
        inputs.resourceLoader, inputs.contact, inputs.runtime);
}
