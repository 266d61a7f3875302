#pragma once
// The text-processor set-up: the replacement patterns for links, mentions, emoticons
// and phone numbers, and the client's presence capabilities. The plug-in object makes
// it at start-up and keeps it for its life. Its body comes with the sign-in listeners.

#include <string>

class IImpServicesSetter {
public:
    virtual ~IImpServicesSetter() = default;
    // The system service's team-messaging mode, refreshed before each login's settings.
    virtual void SetTeamMessagingMode(bool on) = 0;
    // Applies the login-time text-processing settings.
    virtual void ApplyLoginSettings() = 0;
    // The phone-number replacement format; the empty text turns phone-number links off.
    virtual void SetPhoneNumberReplacementFormat(const std::string& format) = 0;
};
