#pragma once
// Runs the simulated client as a person does: options, a script or piped input in, the
// transcript, the errors and the exit status out. Each test works in a folder of its own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace quelvosimtest {

inline const std::string kPlugin = LANTERRA_PLUGIN_PATH;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
    long peakKilobytes = 0;  // the process's peak resident size
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Whether `line` is one whole line of `text`.
inline bool HasLine(const std::string& text, const std::string& line) {
    return Contains("\n" + text, "\n" + line + "\n");
}

inline int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

inline std::vector<char*> ArgumentVector(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    return argv;
}

class QuelvoSimTest : public ::testing::Test {
protected:
    // CTest runs tests in parallel processes: each works in a folder of its own.
    void SetUp() override {
        m_dir = ::testing::TempDir() + "quelvo-sim-" + std::to_string(getpid());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string file(const std::string& name, const std::string& text) const {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs quelvo-sim in the test's folder with `arguments`, `input` on its standard input (a
    // file, no terminal), its standard output to `output` (a file of the test's folder
    // unless given).
    Result runSim(std::vector<std::string> arguments, const std::string& input,
                  const std::string& output = {}) const {
        const std::string in = file("stdin.txt", input);
        const std::string out = output.empty() ? m_dir + "/stdout.txt" : output;
        const std::string err = m_dir + "/stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addchdir_np(&actions, m_dir.c_str());
        std::vector<std::string> command = {QUELVO_SIM_PATH};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv = ArgumentVector(command);
        pid_t child = -1;
        Result result;
        if (posix_spawn(&child, QUELVO_SIM_PATH, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            struct rusage usage {};
            wait4(child, &status, 0, &usage);
            result = {ExitStatus(status), output.empty() ? ReadAll(out) : std::string(), ReadAll(err),
                      usage.ru_maxrss};
        }
        posix_spawn_file_actions_destroy(&actions);
        return result;
    }

    Result runScript(const std::string& script) const {
        return runSim({"--plugin", kPlugin, "--script", file("script.txt", script)}, "");
    }

    struct ErrorCase {
        const char* script;
        const char* error;
    };
    // Each script, run on its own, fails the run with its error line.
    void expectErrors(const std::vector<ErrorCase>& cases) const {
        for (const ErrorCase& c : cases) {
            const Result result = runScript(c.script);
            EXPECT_EQ(result.status, 1) << c.script;
            EXPECT_TRUE(HasLine(result.out + result.err, c.error)) << c.script << "\n"
                                                                   << result.out << result.err;
        }
    }

    std::string m_dir;
};

}  // namespace quelvosimtest
