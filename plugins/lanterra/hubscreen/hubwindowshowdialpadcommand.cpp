#include "hubscreen/hubwindowshowdialpadcommand.h"

#include "common/globalconstants.h"

CHubScreenView::HubWindowShowDialpadCommand::HubWindowShowDialpadCommand(CHubScreenView& view)
    : ViewCommand(view, CommandNames::HubWindowShowDialpad) {}

// The property's text is not examined: a value of any text resets the dial pad.
void CHubScreenView::HubWindowShowDialpadCommand::execute(
    std::shared_ptr<QuelvoSelectionContextStruct> context) {
    const com::Bstr* reset = context ? context->FindProperty(CommandArguments::needResetDialpad) : nullptr;
    if (reset != nullptr && !reset->IsNull()) {
        View().ResetDialpad();
        return;
    }
    View().ToggleDialpadMode();
}
