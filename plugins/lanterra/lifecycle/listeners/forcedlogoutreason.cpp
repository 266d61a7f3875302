/*
 * Maps a forced-logout reason to its log name and its message id, each with its own fallback.
 */
#include "lifecycle/listeners/forcedlogoutreason.h"

#include "qarn/forcedlogoutcallback.h"

namespace {

constexpr unsigned kOtherClientLoginMessage = 121;
constexpr unsigned kConnectionLostMessage = 127;

}  // namespace

std::wstring ForcedLogoutReasonName(int reason) {
    switch (reason) {
        case QarnUnified::ForcedLogoutCallback::OtherClientLogin:
            return L"OtherClientLogin";
        case QarnUnified::ForcedLogoutCallback::ConnectionLost:
            return L"ConnectionLost";
        default:
            return {};
    }
}

// An unknown reason still needs a text to show: reason 5 has an empty name in the log but gets
// message 127.
unsigned ForcedLogoutMessageId(int reason) {
    return reason == QarnUnified::ForcedLogoutCallback::OtherClientLogin ? kOtherClientLoginMessage
                                                                         : kConnectionLostMessage;
}
