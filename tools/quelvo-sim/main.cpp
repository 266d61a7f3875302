// quelvo-sim: the simulated client. It loads the main-window plug-in, plays the host and
// the service framework around it, and answers commands read one per line from a script
// (--script FILE) or from standard input.

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "options.h"
#include "postedworksignal.h"
#include "simulatedclient.h"
#include "streamlinereader.h"
#include "terminallinereader.h"
#include "win32/sim.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kCommandError = 1;

std::string DefaultPluginPath() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return "liblanterra.so";
    }
    std::string path(self, static_cast<std::size_t>(length));
    return path.substr(0, path.find_last_of('/') + 1) + "liblanterra.so";
}

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int Refuse(const std::string& problem) {
    std::cerr << "quelvo-sim: " << problem << "\n";
    return kUsageError;
}

// Sets the configuration values of the --config file. Returns what is wrong with the
// file, or the empty text.
std::string LoadConfig(SimulatedClient& client, const std::string& path) {
    using Outcome = QarnUnified::sim::SimConfigService::FileLoad::Outcome;
    const auto load = client.framework().config()->loadFile(path);
    switch (load.outcome) {
        case Outcome::Loaded:
            return {};
        case Outcome::Unreadable:
            return "cannot read " + path;
        case Outcome::MalformedLine:
            return path + ":" + std::to_string(load.line) + ": expected KEY=VALUE";
    }
    return {};
}

// The run's status once its output is out: a transcript or dump that could not be
// written to standard output (a full disk, a closed pipe) fails the run.
int Finished(int status) {
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "quelvo-sim: cannot write to standard output\n";
        return status == 0 ? kCommandError : status;
    }
    return status;
}

// Runs the commands that a reader gives until it ends or "quit" is given. Command lines
// are echoed to `echo` when there is one, so that the output reads as a transcript.
// Returns false when any command was an error.
bool RunCommands(SimulatedClient& client, LineReader& reader, std::ostream* echo) {
    bool allDone = true;
    while (!client.quitRequested()) {
        const std::optional<std::string> line = reader.readLine();
        if (!line) {
            break;
        }
        if (echo != nullptr && !IsBlankOrComment(*line)) {
            *echo << "> " << SimulatedClient::echoOf(*line) << "\n";
        }
        allDone = client.run(*line) && allDone;
    }
    return allDone;
}

// The session at the terminal: line editing, errors answered without failing the run.
void RunTerminal(SimulatedClient& client, bool quiet) {
    if (!quiet) {
        std::cout << "Type 'help' for the commands, 'quit' to leave.\n" << std::flush;
    }
    // What the automation listener or the thread pool posts while the prompt waits runs at
    // once, above the prompt.
    const PostedWorkSignal posted;
    TerminalLineReader::Background background{posted.fd(), [&posted] { posted.clear(); },
                                              [] { return win32::sim::pendingMessages() > 0; },
                                              [&client] {
                                                  return client.runPostedWork();
                                              }};
    // With --quiet, standard output carries only the JSON: the prompt goes to standard error.
    // A line whose echo hides a password stays out of the history.
    TerminalLineReader reader("quelvo> ", quiet ? stderr : stdout, std::move(background),
                              [](const std::string& line) { return SimulatedClient::echoOf(line) != line; });
    RunCommands(client, reader, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // The line editor reads and shows text in the terminal's character set.
    std::setlocale(LC_CTYPE, "");
    Options options;
    if (const std::string problem = ParseOptions({argv + 1, argv + argc}, options); !problem.empty()) {
        std::cerr << "quelvo-sim: " << problem << "\nTry 'quelvo-sim --help'.\n";
        return kUsageError;
    }
    if (options.help) {
        std::cout << Usage();
        return 0;
    }
    std::ifstream script;
    if (!options.scriptPath.empty()) {
        if (IsDirectory(options.scriptPath)) {
            return Refuse("cannot read " + options.scriptPath + ": it is a directory");
        }
        script.open(options.scriptPath);
        if (!script.is_open()) {
            return Refuse("cannot read " + options.scriptPath);
        }
    }
    win32::sim::useRealClock();
    std::ostream discard(nullptr);
    SimulatedClient client(
        options.pluginPath.empty() ? DefaultPluginPath() : options.pluginPath,
        {options.quiet ? discard : std::cout, options.quiet ? std::cerr : std::cout, std::cout});
    if (!options.scriptPath.empty()) {
        client.setScriptFolder(std::filesystem::path(options.scriptPath).parent_path().string());
    }
    if (!options.configPath.empty()) {
        if (const std::string problem = LoadConfig(client, options.configPath); !problem.empty()) {
            return Refuse(problem);
        }
    }
    std::ostream* echo = options.quiet ? nullptr : &std::cout;
    bool allDone = true;
    if (script.is_open()) {
        StreamLineReader reader(script);
        allDone = RunCommands(client, reader, echo);
    }
    const bool readInput = options.scriptPath.empty() || options.interactive;
    if (!readInput || client.quitRequested()) {
        return Finished(allDone ? 0 : kCommandError);
    }
    if (isatty(STDIN_FILENO) != 0) {
        RunTerminal(client, options.quiet);
    } else {
        StreamLineReader reader(std::cin);
        allDone = RunCommands(client, reader, echo) && allDone;
    }
    return Finished(allDone ? 0 : kCommandError);
}
