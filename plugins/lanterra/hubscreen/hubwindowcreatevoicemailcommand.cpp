/*
 * Passes a run of the named command on to the view, ignoring the context.
 */
#include "hubscreen/hubwindowcreatevoicemailcommand.h"

#include "common/globalconstants.h"

CHubScreenView::HubWindowCreateVoicemailCommand::HubWindowCreateVoicemailCommand(CHubScreenView& view)
    : ViewCommand(view, CommandNames::HubWindowCreateVoicemail) {}

void CHubScreenView::HubWindowCreateVoicemailCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct>) {
    // This toggles despite its name: a second run leaves the voicemail mode again.
    View().SetVoicemailMode();
}
