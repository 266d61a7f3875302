/*
 * Reads the command line into an Options record through two tables, one for options that take a
 * value and one for flags. Parsing stops at the first problem and returns it as text; what was set
 * before it stays set.
 */
#include "options.h"

#include <set>
#include <utility>

namespace {

// Each name is paired with the member that it sets, so a new option of either kind needs only a
// row in its table, and its line in Usage.
const std::pair<const char*, std::string Options::*> kValueOptions[] = {
    {"--plugin", &Options::pluginPath},
    {"--config", &Options::configPath},
    {"--script", &Options::scriptPath},
};

const std::pair<const char*, bool Options::*> kFlagOptions[] = {
    {"--interactive", &Options::interactive},
    {"--quiet", &Options::quiet},
    {"--help", &Options::help},
};

// Returns a pointer into the table itself, or null, which is why the loop must bind by reference.
template <class Table>
auto FindOption(const Table& table, const std::string& name) -> decltype(&table[0]) {
    for (const auto& option : table) {
        if (name == option.first) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

std::string ParseOptions(const std::vector<std::string>& arguments, Options& options) {
    std::set<std::string> given;
    // Parsing ends once --help is read: later arguments are not checked, but a problem before it
    // is still reported.
    for (std::size_t i = 0; i < arguments.size() && !options.help; ++i) {
        const std::string& name = arguments[i];
        const auto* value = FindOption(kValueOptions, name);
        const auto* flag = FindOption(kFlagOptions, name);
        if (value == nullptr && flag == nullptr) {
            return name.starts_with("-") ? "unknown option '" + name + "'"
                                         : "unexpected argument '" + name + "'";
        }
        if (!given.insert(name).second) {
            return name + " given twice";
        }
        if (flag != nullptr) {
            options.*(flag->second) = true;
            continue;
        }
        // A following option means the value was left out, not that it is the value.
        if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--")) {
            return name + " needs a value";
        }
        // Stepping i here consumes the value, so the loop does not read it as an option name. In
        // "--script a.txt --quiet", i goes from 0 to 1 here and the loop goes on at 2.
        if (arguments[++i].empty()) {
            return "empty value for " + name;
        }
        options.*(value->second) = arguments[i];
    }
    return {};
}

std::string Usage() {
    return "usage: quelvo-sim [--plugin PATH] [--config FILE] [--script FILE] [--interactive] [--quiet]\n"
           "                  [--help]\n"
           "  --plugin PATH   the plug-in library (default: liblanterra.so next to quelvo-sim)\n"
           "  --config FILE   configuration values to start with (KEY=VALUE lines)\n"
           "  --script FILE   commands to run, one per line; without it, commands are read\n"
           "                  from standard input\n"
           "  --interactive   after the script, read commands from standard input\n"
           "  --quiet         print only what 'dump' prints; 'error:' lines go to standard error\n"
           "  --help          print this text and leave\n";
}
