/*
 * Assembles the two waiting screens, each from a new view and the services in the inputs. Nothing
 * is tested here: the network controller's Create checks its own inputs and returns empty when one
 * is missing.
 */
#include "signin/networkwait/waitingscreens.h"

#include "signin/networkwait/networkscreencontroller.h"
#include "signin/networkwait/networkscreenview.h"
#include "signin/progress/spinnerscreencontroller.h"
#include "signin/progress/spinnerscreenview.h"

std::shared_ptr<ISpinnerScreenController> MakeSpinnerScreen(const ScreenInputs& inputs) {
    // The runtime goes to the view as well as to the controller.
    return SpinnerScreenController::Create(std::make_shared<SpinnerScreenView>(inputs.runtime), inputs.system,
                                           inputs.contact, inputs.resourceLoader, inputs.runtime);
}

std::shared_ptr<INetworkScreenController> MakeNetworkScreen(const ScreenInputs& inputs) {
    return NetworkScreenController::Create(std::make_shared<NetworkScreenView>(), inputs.system,
                                           inputs.contact, inputs.config, inputs.runtime);
}
