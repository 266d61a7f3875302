/*
 * Plays the service framework's part of a sign-in and of the session prompts, and lists the calls
 * that the system service recorded. The commands reach the service through System, and its life
 * cycle through LifeCycle; when either is missing they return a message and play nothing. Single
 * steps and whole files share one path: parseSignInScript turns text into steps, and Play performs
 * each and writes a line about it.
 */
#include "frameworkcommands.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "qarn/simsigninscript.h"
#include "qarn/simsystemservice.h"
#include "wholenumber.h"

namespace {

// Null when the framework has no such service or when it is of another type than the simulated
// one, so callers must test it.
std::shared_ptr<QarnUnified::sim::SimSystemService> System(QarnUnified::sim::SimServiceFactory& framework) {
    return std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        framework.getService(QarnUnified::SystemService::TypeName));
}

using QarnUnified::sim::SimLifeCycle;
using QarnUnified::sim::SimSignInStep;

// The single-sign-on session's state while its refresh token is about to expire.
constexpr int kSessionAboutToExpire = 1;

// The pointer is borrowed: the system service owns the life cycle, so use it within one command
// and do not store it.
SimLifeCycle* LifeCycle(QarnUnified::sim::SimServiceFactory& framework) {
    const auto system = System(framework);
    return system ? system->lifeCycle().get() : nullptr;
}

const char* StepName(SimSignInStep::Kind kind) {
    switch (kind) {
        case SimSignInStep::Kind::States:
            return "states";
        case SimSignInStep::Kind::SignedIn:
            return "signedIn";
        case SimSignInStep::Kind::Browser:
            return "browser";
        case SimSignInStep::Kind::EmailAddress:
            return "email";
        case SimSignInStep::Kind::Credentials:
            return "credentials";
        case SimSignInStep::Kind::SignIn:
            return "signIn";
        case SimSignInStep::Kind::ForcedSignOut:
            return "forcedSignOut";
        case SimSignInStep::Kind::Wait:
            return "wait";
    }
    // Reached only by a value outside the listed kinds.
    return "?";
}

// The step's name and what it carries; an error's text is not repeated.
void Describe(const SimSignInStep& step, std::ostream& out) {
    out << "framework " << StepName(step.kind);
    for (const int state : step.states) {
        out << " " << state;
    }
    if (step.kind == SimSignInStep::Kind::Credentials) {
        out << " " << step.authenticatorId;
    }
    // A wait without a duration is printed as plain "wait".
    if (step.kind == SimSignInStep::Kind::Wait && step.waitMs > 0) {
        out << " " << step.waitMs;
    }
    // Only the number of errors is written, for example " (2 errors)".
    if (!step.errors.empty()) {
        out << " (" << step.errors.size() << (step.errors.size() == 1 ? " error)" : " errors)");
    }
}

void Play(SimLifeCycle& lifeCycle, const SimSignInStep& step, std::ostream& out) {
    // The step is played before its line is written, because the line ends with whether a callback
    // heard it. An unheard step is noted but is not a failure.
    const bool heard = QarnUnified::sim::playSignInStep(lifeCycle, step);
    Describe(step, out);
    out << (heard ? "" : ": no callback heard it") << "\n";
}

}  // namespace

std::string PlaySignInStep(QarnUnified::sim::SimServiceFactory& framework, const std::string& step,
                           std::ostream& out) {
    SimLifeCycle* const lifeCycle = LifeCycle(framework);
    if (lifeCycle == nullptr) {
        return "the framework has no system service";
    }
    const auto steps = QarnUnified::sim::parseSignInScript(step);
    // The parser accepts whole scripts, so text that yields no step or several has to be refused
    // here.
    if (!steps || steps->size() != 1) {
        return "usage: framework signin STEP (states N..., credentials ID, signIn, forcedSignOut, email, "
               "browser or signedIn, each with its errors after '|')";
    }
    Play(*lifeCycle, steps->front(), out);
    return {};
}

std::string PlaySignInFile(QarnUnified::sim::SimServiceFactory& framework, const std::string& path,
                           const std::function<void(std::uint64_t waitMs)>& letClientRun, std::ostream& out) {
    SimLifeCycle* const lifeCycle = LifeCycle(framework);
    if (lifeCycle == nullptr) {
        return "the framework has no system service";
    }
    // Checked first because on some systems a directory opens like a file and would read as an
    // empty script. The error code keeps a missing path from throwing; it falls through to the
    // open below.
    if (std::error_code failure; std::filesystem::is_directory(path, failure)) {
        return "cannot read the sign-in script " + path + ": it is a directory";
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "cannot read the sign-in script " + path;
    }
    std::ostringstream script;
    script << file.rdbuf();
    std::size_t badLine = 0;
    // The whole script is parsed before the first step is played, so a bad line leaves the client
    // untouched.
    const auto steps = QarnUnified::sim::parseSignInScript(script.str(), &badLine);
    if (!steps) {
        return "line " + std::to_string(badLine) + " of " + path + " is not a sign-in step";
    }
    for (const SimSignInStep& step : *steps) {
        Play(*lifeCycle, step, out);
        // The client runs only at these steps, and the next step is not played until letClientRun
        // returns. A wait without a duration calls it too, with 0 milliseconds.
        if (step.kind == SimSignInStep::Kind::Wait) {
            letClientRun(step.waitMs);
        }
    }
    return {};
}

std::string PrintFrameworkCalls(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out) {
    const auto system = System(framework);
    if (!system) {
        return "the framework has no system service";
    }
    for (const std::string& call : system->calls()) {
        out << "framework call: " << call << "\n";
    }
    return {};
}

std::string RequireSessionExpiryPrompt(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out) {
    SimLifeCycle* const lifeCycle = LifeCycle(framework);
    if (lifeCycle == nullptr) {
        return "the framework has no system service";
    }
    // The number is how many callbacks were prompted; none is still a success.
    out << "framework sessionExpired: " << lifeCycle->requireSessionExpiryPrompt() << " prompt callbacks\n";
    return {};
}

std::string ReportSessionExpiring(QarnUnified::sim::SimServiceFactory& framework, const std::string& seconds,
                                  std::ostream& out) {
    // Zero is allowed, a negative number is not. The argument is checked before the service is
    // looked up, so a bad number gets the usage text either way.
    const std::optional<std::int32_t> left = WholeNumber<std::int32_t>(seconds);
    if (!left || *left < 0) {
        return "usage: framework sessionExpiring SECONDS (a whole number)";
    }
    SimLifeCycle* const lifeCycle = LifeCycle(framework);
    if (lifeCycle == nullptr) {
        return "the framework has no system service";
    }
    // The state is reported before the prompt, so callbacks asked about the remaining seconds
    // already find the session marked as about to expire.
    lifeCycle->reportSSOSessionState(kSessionAboutToExpire);
    out << "framework sessionExpiring " << *left << ": " << lifeCycle->sessionExpiring(*left)
        << " prompt callbacks\n";
    return {};
}
