/*
 * Finds a named argument in a command line and returns its offset, and passes observer calls on to
 * the CommandLineRelay. NextArgument cuts the line into arguments at blanks outside quotes,
 * Matches tests the name, and FindArgument joins the two for both forms of extractParameter. The
 * pieces are views into the caller's text, so nothing is copied until a value is extracted.
 */
#include "quelvoutils/commandlinehelper.h"

#include <algorithm>
#include <optional>

#include "commandlinerelay.h"
#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

// `begin` is the offset in the whole command line; `text` still has its quotes and is valid only
// as long as the command line is.
struct Argument {
    std::size_t begin = 0;
    std::string_view text;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Folds A to Z alone, whatever the locale; other bytes compare as they are.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// The argument that starts at or after `from`, or nothing at the end of the text.
std::optional<Argument> NextArgument(std::string_view commandLine, std::size_t& from) {
    while (from < commandLine.size() && IsBlank(commandLine[from])) {
        ++from;
    }
    if (from == commandLine.size()) {
        return std::nullopt;
    }
    const std::size_t begin = from;
    bool quoted = false;
    // A quote switches the state and stays in the text, so a blank between quotes does not end the
    // argument. An unclosed quote runs to the end of the line.
    while (from < commandLine.size() && (quoted || !IsBlank(commandLine[from]))) {
        quoted = commandLine[from] == '"' ? !quoted : quoted;
        ++from;
    }
    return Argument{begin, commandLine.substr(begin, from - begin)};
}

bool Matches(std::string_view argument, std::string_view name) {
    // The name must be the whole argument or be followed by an equals sign: "--url" matches
    // "--URL=x" but not "--urls=x". The prefix test comes first and keeps the index within the
    // argument.
    return StartsWithIgnoringCase(argument, name) &&
           (argument.size() == name.size() || argument[name.size()] == '=');
}

// The first match wins when a name occurs twice. NextArgument moves `from` past each argument, so
// the loop ends with the text.
std::optional<Argument> FindArgument(std::string_view commandLine, std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    std::size_t from = 0;
    while (const auto argument = NextArgument(commandLine, from)) {
        if (Matches(argument->text, name)) {
            return argument;
        }
    }
    return std::nullopt;
}

}  // namespace

void CommandLineHelper::listenForCommandLine(std::weak_ptr<CommandLineObserver> observer) {
    CommandLineRelay::instance().listen(std::move(observer));
}

void CommandLineHelper::stopListeningForCommandLine(const std::weak_ptr<CommandLineObserver>& observer) {
    CommandLineRelay::instance().stopListening(observer);
}

void CommandLineHelper::forceEnableCommandLineCallback() {
    CommandLineRelay::instance().setCallbackEnabled(true);
}

void CommandLineHelper::forceDisableCommandLineCallback() {
    CommandLineRelay::instance().setCallbackEnabled(false);
}

// Returns the argument's offset, or -1 when there is none; 0 is a valid hit at the very start.
int CommandLineHelper::extractParameter(std::string_view commandLine, std::string_view name) {
    const auto argument = FindArgument(commandLine, name);
    return argument ? static_cast<int>(argument->begin) : -1;
}

// For the line `app --uri="a b" x` and the name "--uri" it returns 4 and sets `value` to `=a b`:
// the equals sign stays, the quotes go. A bare name gives its offset with an empty value, so only
// the result tells it from a missing one.
int CommandLineHelper::extractParameter(std::string_view commandLine, std::string_view name,
                                        std::string& value) {
    // Wiped before the search, so that an earlier value does not survive a miss.
    secureEraseString(value);
    const auto argument = FindArgument(commandLine, name);
    if (!argument) {
        return -1;
    }
    const std::string_view rest = argument->text.substr(name.size());
    value.reserve(rest.size());  // one buffer, so that no partial copy is left behind
    for (const char c : rest) {
        if (c != '"') {
            value += c;
        }
    }
    return static_cast<int>(argument->begin);
}

}  // namespace quelvoutils
