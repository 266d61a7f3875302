/*
 * Builds each prompt bottom up: the view is created from the broker and runtime, then handed to
 * the controller's Create, which returns the finished screen. No input is checked here, since each
 * controller's Create returns null for a null view, so a view that could not be made ends as an
 * empty screen.
 */
#include "signin/prompts/promptscreens.h"

#include "signin/prompts/resetquelvocontroller.h"
#include "signin/prompts/resetquelvoview.h"
#include "signin/prompts/sessionaboutexpirycontroller.h"
#include "signin/prompts/sessionaboutexpiryview.h"
#include "signin/prompts/sessionexpirycontroller.h"
#include "signin/prompts/sessionexpiryview.h"

std::shared_ptr<IResetQuelvoController> MakeResetQuelvoScreen(const ScreenInputs& inputs,
                                                              bool certificateVariant) {
    // The variant goes to the view alone; the controller relays all four answers whichever
    // question is shown.
    return ResetQuelvoController::Create(
        ResetQuelvoView::Create(inputs.bambi, certificateVariant, inputs.runtime), inputs.system,
        inputs.config, inputs.runtime);
}

std::shared_ptr<ISessionExpiryController> MakeSessionExpiryScreen(const ScreenInputs& inputs) {
    return SessionExpiryController::Create(SessionExpiryView::Create(inputs.bambi, inputs.runtime),
                                           inputs.system, inputs.runtime);
}

std::shared_ptr<ISessionAboutExpiryController> MakeSessionAboutExpiryScreen(const ScreenInputs& inputs) {
    return SessionAboutExpiryController::Create(SessionAboutExpiryView::Create(inputs.bambi, inputs.runtime),
                                                inputs.system);
}
