#pragma once
// What the forced-logout listener makes of the framework's reasons: the reason's name in
// the log and the string id of the message shown for it.

#include <string>

// "OtherClientLogin" for 0, "ConnectionLost" for 1, the empty text for any other value.
std::wstring ForcedLogoutReasonName(int reason);
// 121 (multiple logins are not allowed) for 0, 127 (connection lost) for every other value.
unsigned ForcedLogoutMessageId(int reason);
