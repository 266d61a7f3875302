/*
 * Makes a new advanced settings view and hands it to the controller's Create together with the
 * shared services from the inputs.
 */
#include "signin/manualsettingsscreen.h"

#include "signin/manualsettingscontroller.h"
#include "signin/manualsettingsview.h"

std::shared_ptr<IManualSettingsController> MakeManualSettingsScreen(const ScreenInputs& inputs) {
    return ManualSettingsController::Create(inputs.runtime, std::make_shared<ManualSettingsView>(),
                                            inputs.system, inputs.config, inputs.resourceLoader);
}
