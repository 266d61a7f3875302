#pragma once
// The command line of quelvo-sim.

#include <string>
#include <vector>

struct Options {
    std::string pluginPath;
    std::string scriptPath;
    std::string configPath;
    bool interactive = false;
    bool quiet = false;
    bool help = false;
};

// Reads the options that follow the program's name into `options`. Returns what is wrong
// with them (one line), or the empty text. Each option may be given once; a value may not
// be empty. Once "--help" is read, the rest is not looked at.
std::string ParseOptions(const std::vector<std::string>& arguments, Options& options);

// The text that --help prints: the synopsis and one line per option.
std::string Usage();
