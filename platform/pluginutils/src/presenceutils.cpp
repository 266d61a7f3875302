/*
 * Turns a presence into display text: its own status text comes first, and a name for the state
 * can stand in when that is empty.
 */
#include "pluginutils/presenceutils.h"

#include "plekcoreutils/stringutils.h"

namespace pluginutils {

std::wstring PresenceUtils::presenceStateToWideString(std::int32_t state) {
    switch (state) {
        case QarnUnified::Presence::AVAILABLE:
            return L"Available";
        case QarnUnified::Presence::DO_NOT_DISTURB:
            return L"Do Not Disturb";
        case QarnUnified::Presence::AWAY:
            return L"Away";
        // Other states have no name and give an empty string.
        default:
            return {};
    }
}

std::wstring PresenceUtils::getPresenceText(const std::shared_ptr<QarnUnified::Presence>& presence,
                                            bool stateWhenEmpty) {
    if (!presence) {
        return {};
    }
    const std::wstring text = PlekCoreUtils::toWideString(presence->getStatusText());
    // An empty status while AWAY gives "Away" if stateWhenEmpty is true, otherwise an empty
    // string.
    return text.empty() && stateWhenEmpty ? presenceStateToWideString(presence->getState()) : text;
}

}  // namespace pluginutils
