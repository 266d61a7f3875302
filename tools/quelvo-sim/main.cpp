// quelvo-sim: the simulated client. It loads the main-window plug-in, plays the host and
// the service framework around it, and answers commands read one per line from a script
// (--script FILE) or from standard input.

#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "simulatedclient.h"
#include "win32/sim.h"

namespace {

struct Options {
    std::string pluginPath;
    std::string scriptPath;
    std::string configPath;
    bool interactive = false;
};

void PrintUsage(std::ostream& out) {
    out << "usage: quelvo-sim [--plugin PATH] [--config FILE] [--script FILE] [--interactive]\n"
           "  --plugin PATH   the plug-in library (default: liblanterra.so next to quelvo-sim)\n"
           "  --config FILE   configuration values to start with (KEY=VALUE lines)\n"
           "  --script FILE   commands to run, one per line; without it, commands are read\n"
           "                  from standard input\n"
           "  --interactive   after the script, read commands from standard input\n";
}

std::string DefaultPluginPath() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return "liblanterra.so";
    }
    std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.find_last_of('/') + 1) + "liblanterra.so";
}

bool ParseOptions(int argc, char** argv, Options& options) {
    options.pluginPath = DefaultPluginPath();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--plugin" && hasValue) {
            options.pluginPath = argv[++i];
        } else if (option == "--script" && hasValue) {
            options.scriptPath = argv[++i];
        } else if (option == "--config" && hasValue) {
            options.configPath = argv[++i];
        } else if (option == "--interactive") {
            options.interactive = true;
        } else {
            return false;
        }
    }
    return true;
}

// Runs the commands of one stream; script lines are echoed so that the output reads as
// a transcript. Returns false when any command was an error.
bool RunCommands(SimulatedClient& client, std::istream& in, bool echo, bool prompt) {
    bool allDone = true;
    std::string line;
    while (!client.quitRequested()) {
        if (prompt) {
            std::cout << "quelvo> " << std::flush;
        }
        if (!std::getline(in, line)) {
            break;
        }
        if (echo && !line.empty() && line.front() != '#') {
            std::cout << "> " << line << "\n";
        }
        allDone = client.run(line) && allDone;
    }
    return allDone;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage(std::cerr);
        return 2;
    }
    win32::sim::useRealClock();
    SimulatedClient client(options.pluginPath, std::cout);
    if (!options.configPath.empty() && !client.framework().config()->loadFile(options.configPath)) {
        std::cerr << "quelvo-sim: cannot read " << options.configPath << "\n";
        return 2;
    }
    bool allDone = true;
    if (!options.scriptPath.empty()) {
        std::ifstream script(options.scriptPath);
        if (!script) {
            std::cerr << "quelvo-sim: cannot read " << options.scriptPath << "\n";
            return 2;
        }
        allDone = RunCommands(client, script, true, false);
    }
    const bool readInput = options.scriptPath.empty() || options.interactive;
    if (readInput && !client.quitRequested()) {
        const bool terminal = isatty(STDIN_FILENO) != 0;
        if (terminal) {
            std::cout << "Type 'help' for the commands, 'quit' to leave.\n";
        }
        allDone = RunCommands(client, std::cin, !terminal, terminal) && allDone;
    }
    return allDone ? 0 : 1;
}
