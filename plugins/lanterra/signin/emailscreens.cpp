/*
 * Builds each e-mail screen by making a new view, handing it with the needed inputs to the
 * controller's Create and returning the result, so no two calls share a view.
 */
#include "signin/emailscreens.h"

#include "signin/checkemailcontroller.h"
#include "signin/checkemailview.h"
#include "signin/emailscreencontroller.h"
#include "signin/emailscreenview.h"

std::shared_ptr<IEmailScreenController> MakeEmailScreen(const ScreenInputs& inputs) {
    return EmailScreenController::Create(std::make_shared<EmailScreenView>(), inputs.system, inputs.config,
                                         inputs.resourceLoader, inputs.runtime);
}

std::shared_ptr<ICheckEmailController> MakeCheckEmailScreen(const ScreenInputs& inputs) {
    // Unlike MakeEmailScreen, this passes no configuration service.
    return CheckEmailController::Create(std::make_shared<CheckEmailView>(), inputs.system,
                                        inputs.resourceLoader, inputs.runtime);
}
