#pragma once
// The names that the journal's lines give to the API's numbers.

#include <span>
#include <string>

#include "format.h"

namespace win32 {

std::span<const FlagName> ShowCommandNames();
std::span<const FlagName> SetWindowPosFlagNames();
std::span<const FlagName> WindowLongIndexNames();
std::span<const FlagName> HotKeyModifierNames();
std::span<const FlagName> NotifyIconMessageNames();
std::span<const FlagName> NotifyIconFlagNames();
std::span<const FlagName> MessageFilterActionNames();
std::span<const FlagName> CursorNames();
std::span<const FlagName> CommandIdNames();
// "MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2": the button set always, then the other flags.
std::string MessageBoxTypeText(UINT type);
// "SC_SIZE+1": the command and, when set, the low four bits.
std::string SystemCommandText(WPARAM command);
std::string InsertAfterText(HWND insertAfter);

}  // namespace win32
