#include "lifecycle/listeners/powermonitorhandler.h"

#include "common/globalconstants.h"
#include "quelvoutils/windowsmessagequeuehelper.h"

// The posted step holds the handler: it fires even when the plug-in has let the handler
// go meanwhile, as the machine is powering down.
void PowerMonitorHandler::OnPowerEvent(int event) {
    if (event != QarnSystemMonitor::PowerDownEvent) {
        return;
    }
    quelvoutils::WindowsMessageQueueHelper::runOnMainThread(
        [self = shared_from_this()] { self->FirePowerDownEvent(); });
}

void PowerMonitorHandler::FirePowerDownEvent() {
    m_runtime->FireLocalEvent(LocalEventNames::OnPowerDownEvent.Get(), 0, 0);
}
