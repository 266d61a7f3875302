#pragma once
// The simulated client's commands that play the service framework's side of a sign-in:
// one scripted step, a whole scripted sign-in from a file, and the single-sign-on
// session's prompts. The script's lines are those of qarn/simsigninscript.h.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "qarn/sim.h"

// Each runs one command, writes what it did to `out` and returns what is wrong, or the
// empty text when it was done.
// `framework signin STEP`: the framework plays one step of a scripted sign-in.
std::string PlaySignInStep(QarnUnified::sim::SimServiceFactory& framework, const std::string& step,
                           std::ostream& out);
// `framework play FILE`: the framework plays the sign-in scripted in FILE; at each
// "wait" the client runs what is due, after "wait MS" with its clock that much later
// (`letClientRun` with the milliseconds), before the framework plays on.
std::string PlaySignInFile(QarnUnified::sim::SimServiceFactory& framework, const std::string& path,
                           const std::function<void(std::uint64_t waitMs)>& letClientRun, std::ostream& out);
// `framework calls`: what the plug-in asked of the system service and its life cycle, in
// order (a password is never among them).
std::string PrintFrameworkCalls(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out);
// `framework sessionExpired`: the single-sign-on session has expired.
std::string RequireSessionExpiryPrompt(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out);
// `framework sessionExpiring SECONDS`: the session is about to expire (its state 1) and
// its refresh token has SECONDS left.
std::string ReportSessionExpiring(QarnUnified::sim::SimServiceFactory& framework, const std::string& seconds,
                                  std::ostream& out);
