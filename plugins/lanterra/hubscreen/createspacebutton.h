#pragma once
// The hub screen's start-conversation button 23001: what a click does in the button's
// modes, and its looks. The dial-pad mode wins over the voicemail mode.

#include "win32/types.h"

enum class CreateSpaceAction {
    ToggleDialpad,
    CreateVoicemail,
    StartConversation,
};

CreateSpaceAction CreateSpaceActionFor(bool dialpadMode, bool voicemailMode);

enum class CreateSpaceLook {
    DialpadClosed,
    DialpadOpen,
    Voicemail,
    StartConversation,
};

// The fore picture and the string ids of the hint and the accessible text of a look.
struct CreateSpaceLookValues {
    UINT picture;
    UINT hintString;
    UINT accessibleString;
};

CreateSpaceLookValues CreateSpaceLookValuesFor(CreateSpaceLook look);
