#pragma once
// The command-line relay. A second start of the client hands its command line to the
// running one, which gives it to every registered observer on the UI thread, after the
// current message. The command line the client itself was started with is given to an
// observer when it registers, as long as the command-line callback is enabled; the
// first observer that has dealt with it disables the callback, so that observers
// registered later see only relayed command lines.

#include <memory>
#include <string>
#include <string_view>

#include "quelvoutils/commandlineobserver.h"

namespace quelvoutils {

class CommandLineHelper {
public:
    CommandLineHelper() = delete;

    // Registers the observer, held weakly (registering it again changes nothing); an
    // observer that is gone is dropped. While the callback is enabled, the start-up
    // command line (when there is one) is queued for this observer.
    static void listenForCommandLine(std::weak_ptr<CommandLineObserver> observer);
    static void stopListeningForCommandLine(const std::weak_ptr<CommandLineObserver>& observer);

    // Whether observers that register from now on receive the start-up command line
    // (enabled at the start). Relayed command lines reach every observer either way.
    static void forceEnableCommandLineCallback();
    static void forceDisableCommandLineCallback();

    // The position (in bytes) of the argument `name` in the command line, or -1 when it
    // is absent. Arguments are separated by blanks (spaces and tabs) outside double
    // quotes; an argument matches when it is the name, or the name followed by "=",
    // with the ASCII letters compared without regard to case. A name inside a quoted
    // argument, or inside a longer word ("/min" in "/minimal"), does not match.
    static int extractParameter(std::string_view commandLine, std::string_view name);
    // The same; `value` becomes what follows the name in its argument, from the "=" on,
    // with the double quotes removed ("--userpass=\"a b:c\"" gives "=a b:c"), and is
    // empty when the argument has no value or is absent. Its old text is overwritten.
    static int extractParameter(std::string_view commandLine, std::string_view name, std::string& value);
};

}  // namespace quelvoutils
