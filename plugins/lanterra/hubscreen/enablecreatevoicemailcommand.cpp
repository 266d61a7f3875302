/*
 * Runs by name and passes true to the view's SetCreateVoicemailAllowed; the selection context it
 * receives is ignored.
 */
#include "hubscreen/enablecreatevoicemailcommand.h"

#include "common/globalconstants.h"

CHubScreenView::EnableCreateVoicemailCommand::EnableCreateVoicemailCommand(CHubScreenView& view)
    : ViewCommand(view, CommandNames::EnableCreateVoicemail) {}

void CHubScreenView::EnableCreateVoicemailCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct>) {
    View().SetCreateVoicemailAllowed(true);
}
