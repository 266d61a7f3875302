#pragma once
// The forced-logout listener: the framework's forced-logout callback, registered with
// the presence service while the user is signed in. When the server ends the session it
// asks the host to sign the hub out and keeps the reason; the plug-in object reads both
// when the host reports the sign-out. Its body comes with the sign-in listeners.

#include <string>

#include "qarn/forcedlogoutcallback.h"

class ILogoutListener : public QarnUnified::ForcedLogoutCallback {
public:
    // Whether a forced logout was accepted, and the text to show for it.
    virtual bool IsForced() const = 0;
    virtual std::wstring GetReason() const = 0;
};
