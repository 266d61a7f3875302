/*
 * Turns what a command calls a menu item into a scripted choice, and a raw menu label into the
 * text a user reads.
 */
#include "menuchoice.h"

#include <cstdint>

#include "plekcoreutils/stringutils.h"
#include "wholenumber.h"

win32::sim::PopupMenuScript ChoiceScript(const std::string& item) {
    win32::sim::PopupMenuScript script;
    const std::optional<std::uint64_t> id = WholeNumber<std::uint64_t>(item);
    // Zero and numbers above UINT32_MAX are not command ids, so "0" is looked up as an item's
    // text.
    if (id && *id > 0 && *id <= UINT32_MAX) {
        script.commandId = static_cast<UINT>(*id);
    } else {
        script.text = PlekCoreUtils::toWideString(item);
    }
    return script;
}

std::string LabelAsShown(std::wstring_view label) {
    std::wstring shown;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == L'\t') {
            shown += L"  ";
        } else if (label[i] != L'&') {
            shown += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == L'&') {
            shown += L'&';
            ++i;
        }
    }
    return PlekCoreUtils::toString(shown);
}
