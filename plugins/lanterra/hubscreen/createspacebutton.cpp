/*
 * Maps the button's modes to a click action, and each look to its picture and string ids, without
 * keeping any state.
 */
#include "hubscreen/createspacebutton.h"

CreateSpaceAction CreateSpaceActionFor(bool dialpadMode, bool voicemailMode) {
    if (dialpadMode) {
        return CreateSpaceAction::ToggleDialpad;
    }
    return voicemailMode ? CreateSpaceAction::CreateVoicemail : CreateSpaceAction::StartConversation;
}

CreateSpaceLookValues CreateSpaceLookValuesFor(CreateSpaceLook look) {
    switch (look) {
        case CreateSpaceLook::DialpadClosed:
            return {22383, 248, 248};
        case CreateSpaceLook::DialpadOpen:
            return {22382, 249, 249};
        case CreateSpaceLook::Voicemail:
            // The only look whose hint and accessible text differ.
            return {22389, 250, 263};
        case CreateSpaceLook::StartConversation:
            // Leaves the switch for the shared return below.
            break;
    }
    return {23002, 247, 247};
}
