#include "lifecycle/listeners/powermonitorhandler.h"

#include "common/globalconstants.h"
#include "common/uithreaddispatch.h"

// The posted step holds the handler weakly: once the plug-in has let the handler go (at
// unload) the step does nothing, and no step keeps the handler, or the runtime it
// borrows, beyond the plug-in's life.
void PowerMonitorHandler::OnPowerEvent(int event) {
    if (event != QarnSystemMonitor::PowerDownEvent) {
        return;
    }
    DispatchToUiThread(weak_from_this(), [](PowerMonitorHandler& self) { self.FirePowerDownEvent(); });
}

void PowerMonitorHandler::FirePowerDownEvent() {
    m_runtime->FireLocalEvent(LocalEventNames::OnPowerDownEvent.Get(), 0, 0);
}
