/*
 * Hands its command name to the base and, when executed, tells the view that creating a voicemail
 * is not allowed, whatever the selection context.
 */
#include "hubscreen/disablecreatevoicemailcommand.h"

#include "common/globalconstants.h"

CHubScreenView::DisableCreateVoicemailCommand::DisableCreateVoicemailCommand(CHubScreenView& view)
    : ViewCommand(view, CommandNames::DisableCreateVoicemail) {}

void CHubScreenView::DisableCreateVoicemailCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct>) {
    View().SetCreateVoicemailAllowed(false);
}
