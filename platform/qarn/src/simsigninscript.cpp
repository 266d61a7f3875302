/*
 * Turns a text script into sign-in steps and plays them on a simulated life cycle.
 * parseSignInScript reads one step per line and rejects the whole script at the first bad one.
 * playSignInSteps then runs the steps up to and including a wait and returns where to go on.
 * Nothing here sleeps: the caller lets the time pass and calls again with the returned index.
 */
#include "qarn/simsigninscript.h"

#include <charconv>
#include <iterator>
#include <map>
#include <sstream>

#include "plekcoreutils/stringutils.h"

namespace QarnUnified::sim {

namespace {

using Kind = SimSignInStep::Kind;

// Set on each error of a forcedSignOut step, replacing any category the script gives.
constexpr int kForcedSignOutCategory = 2;
// 24 hours in milliseconds (24 * 60 * 60 * 1000); a wait of exactly this length is still accepted.
constexpr std::uint64_t kLongestWaitMs = 86400000;

// The position in this table is the state number that lifeCycleStateFromText returns, so the order
// matters. The names are lower case because the text is lowered before it is compared.
constexpr const char* kStateNames[] = {"signedout",   "signingout",        "signedin", "signingin",
                                       "discovering", "browser_displayed", "resetting"};

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    // Since a first character was found, a last one exists too. For two blanks, "ab" and a blank,
    // first is 2 and last is 3, so the length is 2. Removing \r lets scripts with Windows line
    // ends work.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// An empty part in the middle is kept, but a separator at the very end adds none: "a||b" gives
// three parts and "a|" gives one. An empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        parts.push_back(Trimmed(part));
    }
    return parts;
}

std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused, as are an empty text and a number too
    // large for long long.
    if (failure != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> IntNumber(const std::string& text) {
    const std::optional<long long> value = Number(text);
    // Refuses what fits long long but not 32 bits, such as 2147483648, instead of cutting it down.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// "code=1 reason=6 text=The rest is the text."
std::optional<SimError> ParseError(const std::string& item) {
    SimError error;
    std::string rest = item;
    // The text is cut off first because it may contain blanks and equals signs. It runs to the end
    // of the item, so the other fields must stand before it.
    if (const std::size_t text = rest.find("text="); text != std::string::npos) {
        error.text = PlekCoreUtils::toWideString(Trimmed(rest.substr(text + 5)));
        rest.erase(text);
    }
    // Points into the local error, so a value found below is written straight into its field.
    const std::map<std::string, int*> fields = {{"code", &error.code},
                                                {"secondary", &error.secondaryCode},
                                                {"reason", &error.reason},
                                                {"category", &error.category}};
    std::istringstream words(rest);
    std::string word;
    while (words >> word) {
        if (word == "reset") {
            error.resetRecommended = true;
            continue;
        }
        const std::size_t equals = word.find('=');
        const auto field = fields.find(word.substr(0, equals));
        // "reset" is the only word allowed without an equals sign; any other one gets no value
        // here and makes the item fail, as does an unknown field name.
        const std::optional<int> value =
            equals == std::string::npos ? std::nullopt : IntNumber(word.substr(equals + 1));
        if (field == fields.end() || !value) {
            return std::nullopt;
        }
        *field->second = *value;
    }
    return error;
}

std::optional<SimSignInStep> ParseStep(const std::string& line) {
    const std::vector<std::string> items = Split(line, '|');
    // Needs a line that is not empty, which parseSignInScript ensures; Split then returns at least
    // one part.
    std::istringstream head(items.front());
    std::string name;
    head >> name;
    static const std::map<std::string, Kind> kinds = {{"states", Kind::States},
                                                      {"signedIn", Kind::SignedIn},
                                                      {"browser", Kind::Browser},
                                                      {"email", Kind::EmailAddress},
                                                      {"credentials", Kind::Credentials},
                                                      {"signIn", Kind::SignIn},
                                                      {"forcedSignOut", Kind::ForcedSignOut},
                                                      {"wait", Kind::Wait}};
    const auto kind = kinds.find(name);
    if (kind == kinds.end()) {
        return std::nullopt;
    }
    SimSignInStep step;
    step.kind = kind->second;
    std::vector<std::string> arguments;
    for (std::string argument; head >> argument;) {
        arguments.push_back(argument);
    }
    // Only these kinds pass errors on to the life cycle, so an error item after any other kind
    // makes the line invalid.
    const bool takesErrors = step.kind == Kind::EmailAddress || step.kind == Kind::Credentials ||
                             step.kind == Kind::SignIn || step.kind == Kind::ForcedSignOut;
    if (!takesErrors && items.size() > 1) {
        return std::nullopt;
    }
    for (std::size_t item = 1; item < items.size(); ++item) {
        std::optional<SimError> error = ParseError(items[item]);
        if (!error) {
            return std::nullopt;
        }
        if (step.kind == Kind::ForcedSignOut) {
            error->category = kForcedSignOutCategory;
        }
        step.errors.push_back(std::move(*error));
    }
    if (step.kind == Kind::States) {
        for (const std::string& argument : arguments) {
            const std::optional<int> state = lifeCycleStateFromText(argument);
            if (!state) {
                return std::nullopt;
            }
            step.states.push_back(*state);
        }
        // A states step without any state is refused.
        return step.states.empty() ? std::nullopt : std::optional(step);
    }
    if (step.kind == Kind::Credentials) {
        // Exactly one argument is needed, from 0 to 4294967295, so that the cast below keeps the
        // value.
        const std::optional<long long> id = arguments.size() == 1 ? Number(arguments.front()) : std::nullopt;
        if (!id || *id < 0 || *id > UINT32_MAX) {
            return std::nullopt;
        }
        step.authenticatorId = static_cast<std::uint32_t>(*id);
        return step;
    }
    // A wait without a number skips this block and is accepted at the end with the default waitMs.
    // One with two arguments also skips it and is refused there.
    if (step.kind == Kind::Wait && arguments.size() == 1) {
        const std::optional<long long> ms = Number(arguments.front());
        if (!ms || *ms < 0 || static_cast<std::uint64_t>(*ms) > kLongestWaitMs) {
            return std::nullopt;
        }
        step.waitMs = static_cast<std::uint64_t>(*ms);
        return step;
    }
    // The kinds that get here take no arguments, so "signIn now" is refused.
    return arguments.empty() ? std::optional(step) : std::nullopt;
}

}  // namespace

// Names match in any letter case, so "SignedIn" gives 2. Other text is read as a number, which may
// lie outside the name table, so a script can report states that have no name here.
std::optional<int> lifeCycleStateFromText(const std::string& text) {
    const std::string lower = PlekCoreUtils::toLowercase(text);
    for (std::size_t state = 0; state < std::size(kStateNames); ++state) {
        if (lower == kStateNames[state]) {
            return static_cast<int>(state);
        }
    }
    return IntNumber(text);
}

std::optional<std::vector<SimSignInStep>> parseSignInScript(const std::string& script, std::size_t* badLine) {
    std::vector<SimSignInStep> steps;
    std::istringstream lines(script);
    std::size_t number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so badLine is the line's number in the script,
        // starting at 1. It is written only on failure.
        ++number;
        const std::string step = Trimmed(line);
        if (step.empty() || step.front() == '#') {
            continue;
        }
        std::optional<SimSignInStep> parsed = ParseStep(step);
        if (!parsed) {
            if (badLine != nullptr) {
                *badLine = number;
            }
            return std::nullopt;
        }
        steps.push_back(std::move(*parsed));
    }
    return steps;
}

// Passes on the answer of the life cycle's own function; steps without such an answer return true.
bool playSignInStep(SimLifeCycle& lifeCycle, const SimSignInStep& step) {
    switch (step.kind) {
        case Kind::States:
            lifeCycle.reportStates(step.states);
            return true;
        case Kind::SignedIn:
            return lifeCycle.signedIn();
        case Kind::Browser:
            return lifeCycle.requireBrowser();
        case Kind::EmailAddress:
            return lifeCycle.requireEmailAddress(makeErrorList(step.errors));
        case Kind::Credentials:
            return lifeCycle.requireCredentials(step.authenticatorId, makeErrorList(step.errors));
        case Kind::SignIn:
            return lifeCycle.requireSignIn(makeErrorList(step.errors));
        case Kind::ForcedSignOut:
            // The two sign-out states are reported first, so the life cycle has gone through
            // signing out before it asks for a new sign-in.
            lifeCycle.reportStates({LifeCycleStateEnum::SIGNINGOUT, LifeCycleStateEnum::SIGNEDOUT});
            return lifeCycle.requireSignIn(makeErrorList(step.errors));
        case Kind::Wait:
            return true;
    }
    // Reached only if kind holds a value that no case lists.
    return true;
}

std::size_t playSignInSteps(SimLifeCycle& lifeCycle, const std::vector<SimSignInStep>& steps,
                            std::size_t from) {
    for (std::size_t next = from; next < steps.size(); ++next) {
        // The result is ignored, so a step that returns false does not stop the ones after it.
        playSignInStep(lifeCycle, steps[next]);
        if (steps[next].kind == Kind::Wait) {
            // For the steps states, wait, signIn, a call from 0 plays two and returns 2, and a
            // call from 2 plays the last and returns 3, the size. A wait in last place returns the
            // size as well, so the caller must look at the step itself to notice it.
            return next + 1;
        }
    }
    return steps.size();
}

}  // namespace QarnUnified::sim
