#pragma once
// What the framework's request to sign in again asks for, read from its error list in
// the list's order: each code 1210 met before a forced sign-out (category 2) shows the
// check-your-e-mail screen; a forced sign-out ends the reading. The single-sign-on
// screen follows a forced sign-out, and otherwise only a list without a 1210.

#include "qarn/serviceevent.h"

struct SignInErrorScan {
    int checkEmailShows = 0;
    bool forcedSignOut = false;
    bool showSignIn = true;
};

SignInErrorScan ScanSignInErrors(const QarnUnified::ServiceEventList& errors);
