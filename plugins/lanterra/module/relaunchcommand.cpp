#include "module/relaunchcommand.h"

#include "common/globalconstants.h"
#include "common/uithreaddispatch.h"

// The runtime outlives the plug-in and the steps on the UI queue.
void RelaunchCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct>) {
    PostToUiThread([runtime = m_runtime] { runtime->Relaunch(); });
}

std::string RelaunchCommand::getName() const { return CommandNames::RequestRelaunch; }
