#pragma once
// What the settings pop-up decides over values: where its one separator goes, which
// chosen ids go to the menu hosts, and the texts it logs.

#include <string>

#include "win32/types.h"

// The separator stands before the last two items of the hub pop-up ("&Sign out" and
// "Exit") and before the last item of the sign-in pop-up ("Exit").
UINT SeparatorPosition(int itemCount, bool hubMenu);
// Whether a chosen id goes to the menu hosts of the model (40300 to 40426).
bool IsMenuHostCommand(UINT commandId);

// The prefix of the automation log line of a chosen command.
inline constexpr const wchar_t* kAutomationLinePrefix = L"[Quelvo]-[UI_ACTION]-";
// "[MENU]-[40386]-[Setting menuID: [40386]]": the chosen command as the automation
// client records it.
std::wstring MenuActionText(UINT commandId);
// "SendInput failed: 0x80070005\n": the error made from the system's error code.
std::wstring SendInputFailureText(DWORD error);
