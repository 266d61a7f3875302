#pragma once
// Texts of presences for the client's menus.

#include <cstdint>
#include <memory>
#include <string>

#include "qarn/presence.h"

namespace pluginutils {

class PresenceUtils {
public:
    PresenceUtils() = delete;

    // The name of a standard state: "Available" (0), "Do Not Disturb" (2), "Away" (4);
    // the empty text for any other state.
    static std::wstring presenceStateToWideString(std::int32_t state);
    // The presence's status text as wide text (from UTF-8); when it is empty and
    // `stateWhenEmpty` is set, the name of its state instead. The empty text for no
    // presence.
    static std::wstring getPresenceText(const std::shared_ptr<QarnUnified::Presence>& presence,
                                        bool stateWhenEmpty);
};

}  // namespace pluginutils
