/*
 * Builds the prompt screens from the shared inputs. Each function makes the view first and passes
 * it straight into the controller's Create, whose result is returned as it is.
 */
#include "signin/promptscreens.h"

#include "signin/resetquelvocontroller.h"
#include "signin/resetquelvoview.h"
#include "signin/sessionaboutexpirycontroller.h"
#include "signin/sessionaboutexpiryview.h"
#include "signin/sessionexpirycontroller.h"
#include "signin/sessionexpiryview.h"

std::shared_ptr<IResetQuelvoController> MakeResetQuelvoScreen(const ScreenInputs& inputs,
                                                              bool certificateVariant) {
    return ResetQuelvoController::Create(
        ResetQuelvoView::Create(inputs.bambi, certificateVariant, inputs.runtime), inputs.system,
        inputs.config, inputs.runtime);
}

std::shared_ptr<ISessionExpiryController> MakeSessionExpiryScreen(const ScreenInputs& inputs) {
    // A missing broker or runtime makes the view empty; the controller's Create answers an empty
    // view with an empty pointer, so the caller must test the result.
    return SessionExpiryController::Create(SessionExpiryView::Create(inputs.bambi, inputs.runtime),
                                           inputs.system, inputs.runtime);
}

std::shared_ptr<ISessionAboutExpiryController> MakeSessionAboutExpiryScreen(const ScreenInputs& inputs) {
    return SessionAboutExpiryController::Create(SessionAboutExpiryView::Create(inputs.bambi, inputs.runtime),
                                                inputs.system);
}
