/*
 * Reduces the command's argument to shown or not shown and hands that to the callback given at
 * construction.
 */
#include "module/switchroomchattabcommand.h"

#include "common/globalconstants.h"

void SwitchRoomChatTabCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct> context) {
    const com::Bstr* argument = context ? context->FindProperty(CommandArguments::RoomChatTabShow) : nullptr;
    // A null string counts the same as no argument.
    const bool show = argument != nullptr && !argument->IsNull();
    if (m_onSwitch) {
        m_onSwitch(show);
    }
}

std::string SwitchRoomChatTabCommand::getName() const { return CommandNames::SwitchRoomChatTabCommand; }
