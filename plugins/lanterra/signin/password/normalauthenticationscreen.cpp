/*
 * Makes the parts of the screen and moves the view and the command-line controller into the screen
 * controller, which then shares in owning them. Nothing is checked here: the controller's Create
 * tests each input for null.
 */
#include "signin/password/normalauthenticationscreen.h"

#include "lifecycle/commandline/commandlinecontroller.h"
#include "signin/password/normalauthenticationscreencontroller.h"
#include "signin/password/normalauthenticationscreenview.h"

std::shared_ptr<IAuthenticationScreenController> MakeNormalAuthenticationScreen(const ScreenInputs& inputs) {
    auto commandLine = CommandLineController::Create(inputs.runtime);
    auto view = NormalAuthenticationScreenView::Create(inputs.runtime);
    return NormalAuthenticationScreenController::Create(std::move(view), std::move(commandLine),
                                                        inputs.resourceLoader, inputs.system, inputs.config,
                                                        inputs.runtime);
}
