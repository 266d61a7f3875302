/*
 * Pure helpers of the settings pop-up: a separator index, an id range test and two log texts.
 */
#include "hubwindow/menus/settingsmenuchoice.h"

#include "com/hresult.h"
#include "hubwindow/menus/shellmenudefinition.h"
#include "text/formatwidestring.h"

// With 8 items the hub menu gets 6 and the sign-in menu 7; too small a count gives 0, never a
// wrapped UINT.
UINT SeparatorPosition(int itemCount, bool hubMenu) {
    const int position = itemCount - (hubMenu ? 2 : 1);
    return position > 0 ? static_cast<UINT>(position) : 0;
}

bool IsMenuHostCommand(UINT commandId) {
    return commandId >= kFirstMenuHostCommandId && commandId <= kLastMenuHostCommandId;
}

std::wstring MenuActionText(UINT commandId) {
    const std::wstring id = std::to_wstring(commandId);
    return L"[MENU]-[" + id + L"]-[Setting menuID: [" + id + L"]]";
}

std::wstring SendInputFailureText(DWORD error) {
    std::wstring text;
    FormatWideString(text, L"SendInput failed: 0x%x\n", static_cast<unsigned>(HRESULT_FROM_WIN32(error)));
    return text;
}
