/*
 * Pairs each e-mail screen's controller with a newly made view and returns the controller, which
 * holds the view and gives it out through GetView.
 */
#include "signin/email/emailscreens.h"

#include "signin/email/checkemailcontroller.h"
#include "signin/email/checkemailview.h"
#include "signin/email/emailscreencontroller.h"
#include "signin/email/emailscreenview.h"

std::shared_ptr<IEmailScreenController> MakeEmailScreen(const ScreenInputs& inputs) {
    return EmailScreenController::Create(std::make_shared<EmailScreenView>(), inputs.system, inputs.config,
                                         inputs.resourceLoader, inputs.runtime);
}

std::shared_ptr<ICheckEmailController> MakeCheckEmailScreen(const ScreenInputs& inputs) {
    // The configuration service is not passed on, so this screen can be built without one.
    return CheckEmailController::Create(std::make_shared<CheckEmailView>(), inputs.system,
                                        inputs.resourceLoader, inputs.runtime);
}
