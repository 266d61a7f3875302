// The simulated client as a person runs it: a script in, a transcript out.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct Transcript {
    std::string output;
    int status = -1;
};

Transcript RunScript(const std::string& script) {
    // CTest runs tests in parallel processes: each writes a script of its own.
    const std::string path = ::testing::TempDir() + "/quelvo-sim-script-" + std::to_string(getpid()) + ".txt";
    std::ofstream(path) << script;
    const std::string command =
        std::string(QUELVO_SIM_PATH) + " --plugin " + LANTERRA_PLUGIN_PATH + " --script " + path + " 2>&1";
    Transcript run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer;
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), count);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::remove(path.c_str());
    return run;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(QuelvoSim, ShowsTheComHandshakeAndUnloadsCleanly) {
    const Transcript run = RunScript("load\nunload\n");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* line : {
             "DllGetClassObject({A73DAFCF-0BB9-4DDB-8791-F43AA7498E40}, IClassFactory): S_OK\n",
             "IClassFactory::CreateInstance(IQuelvoPlugin): S_OK\n",
             "QueryInterface(IQuelvoHub): S_OK\n",
             "QueryInterface(IQuelvoResetEvent): S_OK\n",
             "QueryInterface(IQuelvoMessageBoxEvents): E_NOINTERFACE\n",
             "DllCanUnloadNow: S_FALSE\n",
             "IQuelvoPlugin::Release: 0\nDllCanUnloadNow: S_OK\nunloaded\n",
         }) {
        EXPECT_TRUE(Contains(run.output, line)) << line << "\nin:\n" << run.output;
    }
}

TEST(QuelvoSim, ErrorsChangeNothingAndFailTheRun) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"launch\n", "error: unknown command 'launch' (type 'help')"},
        {"config ThemeSchema\n", "error: usage: config KEY VALUE"},
        {"load now\n", "error: usage: load"},
        {"unload\n", "error: the plug-in is not loaded"},
        {"load\nload\nunload\n", "error: the plug-in is already loaded"},
    };
    for (const Case& c : cases) {
        const Transcript run = RunScript(c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_TRUE(Contains(run.output, c.error)) << c.script << "\n" << run.output;
    }
}

TEST(QuelvoSim, DumpsTheDesktopAsJson) {
    const Transcript run =
        RunScript("config QuelvoHelpLink https://help.example/a b\nload\ndump\nquit\nunload\n");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::size_t start = run.output.find("{\n");
    const std::size_t end = run.output.find("\n}\n");
    ASSERT_NE(start, std::string::npos) << run.output;
    ASSERT_NE(end, std::string::npos) << run.output;
    const auto desktop = nlohmann::json::parse(run.output.substr(start, end + 2 - start));
    EXPECT_EQ(desktop["configuration"]["QuelvoHelpLink"], "https://help.example/a b");
    EXPECT_EQ(desktop["plugin"]["loaded"], true);
    EXPECT_TRUE(desktop["windows"].is_array());
    EXPECT_TRUE(desktop["messageBoxes"].is_array());
    // quit ends the script before its unload line; leaving still releases the plug-in.
    EXPECT_FALSE(Contains(run.output, "> unload"));
    EXPECT_TRUE(Contains(run.output, "DllCanUnloadNow: S_OK\nunloaded\n"));
}

}  // namespace
