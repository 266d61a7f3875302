#pragma once
// Simulation controls of the client utility library: the client's command lines, its
// folders, what it answers about the machine, and the UI-automation instances. Used by
// tests and the simulated client, never by the plug-in.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "com/hresult.h"
#include "win32/types.h"

namespace quelvoutils {
class AutomationListener;
}

namespace quelvoutils::sim {

// The command line (UTF-8) the client was started with; empty: none. It is queued for
// each observer that registers while the command-line callback is enabled.
void setStartupCommandLine(std::string commandLine);

// A second start of the client with this command line (UTF-8), which hands it to the
// running client: one step is queued on the UI queue, which gives it to every observer
// registered when the step runs, in registration order.
void relayCommandLine(std::string commandLine);
// The same, from a second start run by the user `senderUser`. The relay takes command
// lines only from the running client's own user (clientUserId, the process's user): a
// line from any other user reaches no observer; it is wiped and counted.
void relayCommandLine(std::string commandLine, std::uint32_t senderUser);
std::size_t refusedCommandLines();
std::uint32_t clientUserId();

// Observers registered now (those that are gone are not counted).
std::size_t commandLineListenerCount();
// Entries the relay holds, also of observers that are gone (each keeps its control
// block alive, in the library that made it).
std::size_t commandLineEntryCount();
bool isCommandLineCallbackEnabled();

// --- Folders (quelvoutils/fileutils.h) ----------------------------------------------

// EdgeCache is the web browser engines' data folder, which the plug-in writes into
// (FileUtils::getEdgeCacheDirectory): a test or the simulated client points it at a real
// folder.
enum class UserFolder { Log, LocalAppData, RoamingAppData, Diagnostics, EdgeCache };
inline constexpr std::size_t UserFolderCount = 5;

// Where the folders are at the start: a simulated profile that nothing reads or writes.
constexpr std::string_view DefaultUserFolder(UserFolder folder) {
    switch (folder) {
        case UserFolder::Log:
            return "/sim/home/AppData/Local/Korvath/Korvath Quelvo/Logs/";
        case UserFolder::LocalAppData:
            return "/sim/home/AppData/Local/Korvath/Korvath Quelvo/";
        case UserFolder::RoamingAppData:
            return "/sim/home/AppData/Roaming/Korvath/Korvath Quelvo/";
        case UserFolder::Diagnostics:
            return "/sim/home/AppData/Local/Korvath/Korvath Quelvo/Diagnostics/";
        case UserFolder::EdgeCache:
            return "/sim/home/AppData/Local/Korvath/Korvath Quelvo/EdgeCache/";
    }
    return {};
}

// The folder's path from now on; a separator is added at its end when it has none. The
// empty text means the client has no such folder.
void setUserFolder(UserFolder folder, std::string path);

// --- The machine and the process (quelvoutils/systemutils.h) ------------------------

void setPerMonitorDpi(bool aware);
// What GetOSVersion answers from now on (10 at the start); any number, so that a test can
// give a system below 10 or one the library does not know.
void setOSVersion(int version);
// What enableNonClientDpiScaling answers from now on (S_OK at the start).
void setNonClientDpiScalingResult(HRESULT result);
// The windows enableNonClientDpiScaling was called with, in order.
std::vector<HWND> nonClientDpiScalingWindows();
// The two texts getMemoryUsage gives ("0 KB" each at the start).
void setMemoryUsage(std::wstring workingSet, std::wstring privateBytes);

// --- The UI log (quelvoutils/logger.h) ---------------------------------------------

// How often Logger::UILogFlush and Logger::UILogPurge were called since the last reset.
std::size_t uiLogFlushes();
std::size_t uiLogPurges();

// --- UI automation (quelvoutils/automationutils.h) ----------------------------------

// The directory in which a starting listener writes its token file (empty: the
// default, $XDG_RUNTIME_DIR or else a private directory made for the token).
void setAutomationTokenDirectory(std::string directory);
// How long a new connection may take to send its token line (10 s at the start).
void setAutomationTokenTimeout(std::chrono::milliseconds timeout);

struct AutomationListenerState {
    bool running = false;
    std::string address;     // "127.0.0.1" while running
    std::uint32_t port = 0;  // while running
    std::string tokenFile;   // while running
    HWND target = nullptr;
    std::size_t pendingCommands = 0;  // posted and not taken
    std::size_t sessionsEnded = 0;    // connections ended, refused ones included
    std::size_t peersRefused = 0;
    std::size_t commandsHandedOver = 0;
    bool msgProcessed = false;
    std::vector<std::string> reports;  // what Enqueue kept, oldest first
};
AutomationListenerState automationListener();  // the test instance's
AutomationListenerState automationListener(const AutomationListener& listener);

// Waits until at least `ended` connections of the listener have ended (the driver
// closed its side and every line was handled, or the listener refused it); false when
// the timeout passes first. It waits on the listener's own signal, never by polling.
bool waitForAutomationSessions(std::size_t ended, std::chrono::milliseconds timeout);
bool waitForAutomationSessions(const AutomationListener& listener, std::size_t ended,
                               std::chrono::milliseconds timeout);

// A line as an admitted driver sends it, handled on the calling thread as the
// listener's thread handles each line: a command is kept and its number posted to the
// target window (WM_COMMAND 35768, when the UI queue is pumped), or dropped without a
// target; a "[MENU]" line names the next menu choice. The listener need not run, so
// that tests and the simulated client drive the command interpreter without a
// connection.
void sendAutomationLine(std::string line);
void sendAutomationLine(AutomationListener& listener, std::string line);

struct AutomationEndpoint {
    bool running = false;
    std::uint32_t port = 0;
};
AutomationEndpoint automationHost();
AutomationEndpoint automationClient();
// The records the client instance kept, oldest first.
std::vector<std::wstring> automationClientRecords();

// --- Everything ----------------------------------------------------------------------

// No observers, no start-up command line, the callback enabled; the default folders
// and answers; the classic window mode; the automation instances stopped (the
// listener's thread joined), with no runtime, target, commands, reports or records, no
// texts in the sign-in and headset queues, and the default token directory and timeout.
void reset();

}  // namespace quelvoutils::sim
