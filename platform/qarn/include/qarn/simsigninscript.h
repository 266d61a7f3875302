#pragma once
// Whole sign-ins as the simulated framework plays them from a script: the states it
// passes in order, its requests (browser, e-mail address, credentials, sign in again)
// with their error lists, signed in, and a forced sign-out with its reasons. A script
// has one step a line:
//
//   states 3 4 3            (or by name, in any case: states SIGNINGIN DISCOVERING SIGNINGIN)
//   credentials 1201 | code=1 text=The password is wrong.
//   signIn | code=1210 | category=2 reason=6 text=You signed in elsewhere.
//   forcedSignOut | reason=6 text=You signed in elsewhere.
//   email | browser | signedIn | wait | wait 500
//
// After a request's name come its errors, each after a '|': fields code=N, secondary=N,
// reason=N, category=N and reset (recommended), and text= with the rest of the error as
// its text (UTF-8). A forced sign-out takes one error per reason, of category 2. Blank
// lines and lines that begin with '#' are skipped. "wait" is where the player lets the
// client run (pumps its UI queue, advances its clock) before it plays on; "wait MS" lets
// MS milliseconds (0 to 86400000) pass on the client's clock as it does. The states'
// names are SIGNEDOUT, SIGNINGOUT, SIGNEDIN, SIGNINGIN, DISCOVERING, BROWSER_DISPLAYED and
// RESETTING (0 to 6). Used by tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qarn/simlifecycle.h"

namespace QarnUnified::sim {

struct SimSignInStep {
    enum class Kind { States, SignedIn, Browser, EmailAddress, Credentials, SignIn, ForcedSignOut, Wait };
    Kind kind = Kind::Wait;
    std::vector<int> states;            // States, in order
    std::uint32_t authenticatorId = 0;  // Credentials
    std::vector<SimError> errors;       // the request's error list; a forced sign-out's reasons
    std::uint64_t waitMs = 0;           // Wait: how long the client's clock runs on
};

// A state by its name, in any case, or its number (any whole number); nothing else.
std::optional<int> lifeCycleStateFromText(const std::string& text);

// The steps of a script; nothing when a line is not a step, with that line's number
// (from 1) in badLine.
std::optional<std::vector<SimSignInStep>> parseSignInScript(const std::string& script,
                                                            std::size_t* badLine = nullptr);

// Plays one step on the calling thread. A forced sign-out reports SIGNINGOUT, then
// SIGNEDOUT, and asks to sign in again with its reasons. Answers whether the request was
// heard by a callback of the last start; states and waits answer true.
bool playSignInStep(SimLifeCycle& lifeCycle, const SimSignInStep& step);

// Plays the steps from `from` up to and including the next wait, or to the end; answers
// where to go on. A step that no callback heard is played all the same.
std::size_t playSignInSteps(SimLifeCycle& lifeCycle, const std::vector<SimSignInStep>& steps,
                            std::size_t from);

}  // namespace QarnUnified::sim
