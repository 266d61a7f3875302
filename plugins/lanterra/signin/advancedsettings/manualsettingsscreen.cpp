/*
 * Each call makes a fresh view, so two screens share no dialog; if Create refuses the inputs, that
 * view is released again.
 */
#include "signin/advancedsettings/manualsettingsscreen.h"

#include "signin/advancedsettings/manualsettingscontroller.h"
#include "signin/advancedsettings/manualsettingsview.h"

std::shared_ptr<IManualSettingsController> MakeManualSettingsScreen(const ScreenInputs& inputs) {
    return ManualSettingsController::Create(inputs.runtime, std::make_shared<ManualSettingsView>(),
                                            inputs.system, inputs.config, inputs.resourceLoader);
}
