#pragma once
// Holds credentials that reached the client on a command line until the
// user-name-and-password screen is ready for them. The screen's controller tells it where
// the screen stands.

#include "signin/iobservableobject.h"

class ICommandLineController : public virtual IObservableObject {
public:
    // The screen's view exists.
    virtual void OnScreenCreated() = 0;  // 0
    // The user submitted credentials.
    virtual void OnCredentialsEntered() = 0;  // 1
    // The sign-in with the screen's credentials succeeded.
    virtual void OnCredentialsAccepted() = 0;  // 2
    // The screen filled in credentials or showed a message.
    virtual void OnCredentialsFilled() = 0;  // 3
    // Registers with the command-line relay again.
    virtual void ListenForCommandLine() = 0;  // 4
};
