/*
 * Runs a scripted client around the plug-in library: each text line is looked up in a table of
 * commands, its arguments are counted, and its action is called. After an action the client pumps
 * the window messages and due timers, then reports what the plug-in did and ends the session if
 * the plug-in asked for that. The simulated host and the service framework live as long as the
 * client, while the library and its object come and go with load, release and unload. The object
 * must be released, and the pool and the UI queue must be empty, before the library is closed.
 */
#include "simulatedclient.h"

#include <array>
#include <chrono>
#include <fstream>

#include "desktopdump.h"
#include "desktopsnapshot.h"
#include "echoedline.h"
#include "elementcommands.h"
#include "host/quelvohub.h"
#include "host/quelvologin.h"
#include "host/quelvomessageboxevents.h"
#include "host/quelvoresetevent.h"
#include "host/quelvosearchareaevents.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "host/quelvostatusbar.h"
#include "host/quelvotoolbar.h"
#include "hresultnames.h"
#include "hubcommands.h"
#include "hubscreencommands.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadpoolsim.h"
#include "qarn/contactservice.h"
#include "screencontrolcommands.h"
#include "settingscommands.h"
#include "signinlistenercommands.h"
#include "signoutcommands.h"
#include "traycommands.h"
#include "win32/sim.h"
#include "win32/versionsim.h"
#include "windowcommands.h"

namespace {

// Longer than any download's time-outs with its one retry.
constexpr std::chrono::seconds kPoolIdleTimeout{90};

// Pairs an interface's identifier with the name that load() prints for it.
struct HostInterface {
    const char* name;
    IID iid;
};

// The host's plug-in interfaces, as the host asks the plug-in object for them.
const HostInterface kHostInterfaces[] = {
    {"IQuelvoHub", IQuelvoHub::iid},
    {"IQuelvoShellMenu", IQuelvoShellMenu::iid},
    {"IQuelvoShellMenuEvents", IQuelvoShellMenuEvents::iid},
    {"IQuelvoStatusbar", IQuelvoStatusbar::iid},
    {"IQuelvoSearchAreaEvents", IQuelvoSearchAreaEvents::iid},
    {"IQuelvoToolbar", IQuelvoToolbar::iid},
    {"IQuelvoLogin", IQuelvoLogin::iid},
    {"IQuelvoResetEvent", IQuelvoResetEvent::iid},
    {"IQuelvoMessageBoxEvents", IQuelvoMessageBoxEvents::iid},
};

}  // namespace

// A # marks a comment only when it begins the first word; later in the line it belongs to an
// argument. The first word cannot be empty, so front() is valid once the list is not.
bool IsBlankOrComment(const std::string& line) {
    const std::vector<std::string> head = SplitCommandLine(line, 1);
    return head.empty() || head[0].front() == '#';
}

// Shortens long text for an error line without splitting a UTF-8 character. Text of exactly
// kQuotedLength bytes is returned whole, without the dots.
std::string QuotedInError(const std::string& text) {
    if (text.size() <= kQuotedLength) {
        return text;
    }
    std::size_t length = kQuotedLength;
    // Bytes of the form 10xxxxxx continue a character. If the limit falls on the second byte of a
    // two-byte character, the length goes back by one and the whole character is left out.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;  // text[length] continues a character: cut before the character
    }
    return text.substr(0, length) + "...";
}

// Splits at blanks, but the last permitted argument takes the rest of the line, inner blanks
// included. With maxArguments 2, "config name a b" gives config, name and "a b". There is no
// quoting, so an earlier argument cannot contain a blank.
std::vector<std::string> SplitCommandLine(const std::string& line, std::size_t maxArguments) {
    constexpr const char* kBlanks = " \t\r";
    std::vector<std::string> words;  // the command, then its arguments
    std::size_t position = line.find_first_not_of(kBlanks);
    while (position != std::string::npos) {
        // The command itself is in words, so a size equal to maxArguments means that the next word
        // is the last argument. With 0 nothing is joined: surplus words stay separate and run()
        // can refuse them.
        const bool restOfLine = maxArguments > 0 && words.size() == maxArguments;
        // The rest of the line ends after its last character that is not blank, which drops
        // trailing blanks and the \r of a Windows line end.
        const std::size_t end =
            restOfLine ? line.find_last_not_of(kBlanks) + 1 : line.find_first_of(kBlanks, position);
        // When no blank follows, end is npos and is passed on as the length, which substr takes as
        // "to the end".
        words.push_back(line.substr(position, end == std::string::npos ? end : end - position));
        position = end == std::string::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return words;
}

SimulatedClient::SimulatedClient(std::string pluginPath, Streams streams)
    : m_pluginPath(std::move(pluginPath)), m_streams(streams) {
    // The define calls fill one table keyed by command name, so a name defined twice would keep
    // the later entry. The actions hold this object's pointer and are valid only while it lives at
    // the same address.
    registerServices();
    defineCommands();
    definePluginCommands();
    defineSignInSupportCommands();
    defineTrayCommands();
    defineSignInListenerCommands();
    defineSignOutCommands();
    defineLifecycleCommands();
    defineScreenControlCommands();
    defineMenuCommands();
    defineHubCommands();
    defineElementCommands();
    defineCertificateCommands();
    defineHubScreenCommands();
    defineDockCommands();
    defineDialogCommands();
    defineBrowserCommands();
    defineTabRailCommands();
    defineWebViewCommands();
    // The host hands the items of the plug-in's own shell menus back to it.
    m_host.relayShellMenus(true);
    // Downloads and other slow work run on a real pool thread, as in the client.
    PlekCoreUtils::sim::setThreadPoolMode(PlekCoreUtils::sim::ThreadPoolMode::Worker);
}

// The framework's services that the plug-in looks up, besides the configuration.
void SimulatedClient::registerServices() {
    // Services are stored under their type name, and the commands look them up by the same name
    // and cast them back to the simulated class. A service registered under another name or class
    // would make those commands answer that it is missing.
    m_framework.setService(QarnUnified::SystemService::TypeName,
                           std::make_shared<QarnUnified::sim::SimSystemService>());
    m_framework.setService(QarnUnified::PresenceService::TypeName,
                           std::make_shared<QarnUnified::sim::SimPresenceService>());
    m_framework.setService(QarnUnified::TelephonyService::TypeName,
                           std::make_shared<QarnUnified::sim::SimTelephonyService>());
    m_framework.setService(QarnUnified::LoggerService::TypeName,
                           std::make_shared<QarnUnified::sim::SimLoggerService>());
    m_framework.setService(QarnUnified::ContactService::TypeName,
                           std::make_shared<QarnUnified::ContactService>());
    GiveHostIcons(m_host);
    // The client's executable carries the version its runtime reports.
    win32::sim::setExecutableProductVersion(std::array<WORD, 4>{14, 3, 2, 1017});
}

// The pool's worker thread, started for the plug-in's downloads, is joined with the
// client, before the process's exit handlers end the libraries it used.
SimulatedClient::~SimulatedClient() {
    // Tested first because unload() reports an error when nothing is loaded. Unloading comes
    // before the change of pool mode below, since it waits for the plug-in's tasks on the pool.
    if (m_library) {
        unload();
    }
    PlekCoreUtils::sim::setThreadPoolMode(PlekCoreUtils::sim::ThreadPoolMode::Manual);
}

void SimulatedClient::defineSignInSupportCommands() {
    // Turns a command's answer into the table's true or false, printing a problem on the way. The
    // actions capture it by copy, as this local is gone when they run.
    const auto answered = [this](const std::string& problem) {
        return problem.empty() || error(problem);
    };
    m_commands["boxes"] = {"boxes", "list the open message boxes with their buttons", 0, 0,
                           [this, answered](const auto&) {
                               return answered(m_signInSupport.boxes(m_streams.transcript));
                           }};
    m_commands["answer"] = {"answer CODE", "the user answers the message box on top with a button's code", 1,
                            1, [this, answered](const auto& args) {
                                return answered(m_signInSupport.answer(args[0], m_streams.transcript));
                            }};
    m_commands["network"] = {"network up|down", "the network is usable or not", 1, 1,
                             [this, answered](const auto& args) {
                                 return answered(m_signInSupport.network(args[0], m_streams.transcript));
                             }};
    m_commands["localconfig"] = {
        "localconfig FILE", "the client's local configuration file (read when the network check is made)", 1,
        1, [this, answered](const auto& args) {
            return answered(m_localConfig.localConfig(args[0], m_streams.transcript));
        }};
    // With four arguments at most, the redirect's target takes the rest of the line, while the
    // body file's name cannot contain a blank.
    m_commands["serve"] = {
        "serve URL STATUS BODYFILE|- [LOCATION]",
        "answer requests for URL (with any query) from a loopback server, redirecting to LOCATION", 3, 4,
        [this, answered](const auto& args) {
            return answered(m_signInSupport.serve(args, m_streams.transcript));
        }};
    // At most one argument, so everything after the command arrives as a single text with its
    // blanks kept; without it the empty text is passed.
    m_commands["connection"] = {
        "connection [account TYPE NAME [default] [current] [LABEL=ADDRESS ...]]",
        "the framework's account types and servers for the advanced settings; what it holds", 0, 1,
        [this, answered](const auto& args) {
            return answered(m_connection.run(args.empty() ? std::string() : args[0], m_streams.transcript));
        }};
    // Reports success even when the dialog is closed; that case is a line in the transcript, not
    // an error.
    m_commands["settings"] = {"settings", "print the advanced settings dialog's rows while it is open", 0, 0,
                              [this](const auto&) {
                                  PrintManualSettings(m_streams.transcript);
                                  return true;
                              }};
}

void SimulatedClient::defineCommands() {
    m_commands["load"] = {"load", "load the plug-in and ask it for the host's interfaces", 0, 0,
                          [this](const auto&) {
                              return load();
                          }};
    m_commands["unload"] = {"unload", "release the plug-in object and close the library", 0, 0,
                            [this](const auto&) {
                                return unload();
                            }};
    m_commands["release"] = {"release", "release the plug-in object; the library stays loaded", 0, 0,
                             [this](const auto&) {
                                 return release();
                             }};
    m_commands["config"] = {"config KEY VALUE", "set a configuration value of the service framework", 2, 2,
                            [this](const auto& args) {
                                return config(args[0], args[1]);
                            }};
    // As the only argument, the file name takes the rest of the line and may contain blanks. Left
    // out, it becomes the empty path, which dump() takes as the request to print.
    m_commands["dump"] = {"dump [FILE]", "print the simulated desktop as JSON, or write it to FILE", 0, 1,
                          [this](const auto& args) {
                              return dump(args.empty() ? std::string() : args[0]);
                          }};
    m_commands["snapshot"] = {
        "snapshot FILE", "draw the simulated desktop as it stands into FILE (SVG)", 1, 1,
        [this](const auto& args) {
            return answered(WriteDesktopSnapshot(m_host, args[0], m_streams.transcript));
        }};
    m_commands["windows"] = {"windows", "list the simulated desktop's windows, each under its parent", 0, 0,
                             [this](const auto&) {
                                 return windows();
                             }};
    m_commands["send"] = {"send [--from PROCESS] HWND MESSAGE [ARGS]",
                          "send a window message as the desktop or process PROCESS sends it", 2, 9,
                          [this](const auto& args) {
                              return send(args);
                          }};
    m_commands["help"] = {"help", "list the commands", 0, 0, [this](const auto&) {
                              return help();
                          }};
    // Only sets the flag, which runPostedWork passes on to its caller. A plug-in that is still
    // loaded is unloaded by the destructor.
    m_commands["quit"] = {"quit", "leave the simulated client", 0, 0, [this](const auto&) {
                              m_quit = true;
                              return true;
                          }};
}

std::string SimulatedClient::echoOf(const std::string& line) {
    return EchoedLine(line, IsPasswordEdit, IsPasswordElement);
}

// Returns whether the line was carried out; blank lines and comments count as done. Lines refused
// before the action return early, without pumping messages or reporting.
bool SimulatedClient::run(const std::string& line) {
    if (IsBlankOrComment(line)) {
        return true;
    }
    // The first split only finds the name. The arguments cannot be split yet, because the
    // command's own limit decides where the last one begins.
    const std::string name = SplitCommandLine(line, 1)[0];
    const auto command = m_commands.find(name);
    if (command == m_commands.end()) {
        return error("unknown command '" + QuotedInError(name) + "' (type 'help')");
    }
    const Command& definition = command->second;
    std::vector<std::string> words = SplitCommandLine(line, definition.maxArguments);
    words.erase(words.begin());
    // Too many words can remain only for a command without arguments; for the others the last
    // argument has taken up the rest of the line.
    if (words.size() < definition.minArguments || words.size() > definition.maxArguments) {
        return error("usage: " + definition.usage);
    }
    const bool done = definition.action(words);
    // Done after a failed action as well, since it may have posted messages before it failed. The
    // pending work runs before the report, so that the report includes what that work caused.
    runPending();
    reportAnswers();
    return done;
}

// For the time between commands: does the same follow-up as run() without an action. The
// transcript is flushed so that a reader sees it at once, and false tells the caller that the
// session is over.
bool SimulatedClient::runPostedWork() {
    runPending();
    reportAnswers();
    m_streams.transcript.flush();
    return !m_quit;
}

// What the plug-in did since the last report, the certificate prompts' answers among it,
// and the session's end when the plug-in asked for it.
void SimulatedClient::reportAnswers() {
    m_reactions.report(m_streams.transcript);
    m_certificates.reportAnswers(m_streams.transcript);
    // Last, so that what the plug-in did before the session's end is in the transcript ahead of
    // it.
    shutDownIfAsked();
}

// The client ends the session when the plug-in asks it to (Exit, the notification
// icon's Exit, a power-down): the plug-in is unloaded and released and its library
// closed, as at the client's end.
void SimulatedClient::shutDownIfAsked() {
    // The host counts the requests, and comparing with the last count seen tells whether a new one
    // has arrived. Several requests since the last look end the session once.
    if (m_host.shutdownRequests() == m_shutdownRequestsSeen) {
        return;
    }
    // Noted before unloading, so the same request is not acted on again at the next report.
    m_shutdownRequestsSeen = m_host.shutdownRequests();
    m_streams.transcript << "the plug-in asked the client to shut down: the session ends\n";
    if (m_library) {
        unload();
    }
    m_quit = true;
}

// Messages come first, then the timers that are due by the simulated clock. The second pump
// handles what the timers and the taskbar step have posted, so that it does not wait for the next
// command.
void SimulatedClient::runPending() {
    win32::sim::pump();
    win32::sim::runDueTimers();
    MakeShownHubWindowsTaskbarButton();
    win32::sim::pump();
}

// The sign-in listeners' commands: each answers what it did, or what is wrong.
void SimulatedClient::defineSignInListenerCommands() {
    // These actions read m_plugin and the streams through the client when they run, not when they
    // are defined. That is why they can be set up before a plug-in is loaded.
    m_commands["forcedLogout"] = {
        "forcedLogout REASON", "the server ends the session (0 another login, 1 connection lost)", 1, 1,
        [this](const auto& args) {
            return answered(RaiseForcedLogout(m_framework, args[0], m_streams.transcript));
        }};
    m_commands["passwordExpires"] = {
        "passwordExpires DAYS", "the framework asks for a password change", 1, 1, [this](const auto& args) {
            return answered(RaisePasswordExpiry(m_framework, args[0], m_streams.transcript));
        }};
    m_commands["prtRequest"] = {
        "prtRequest", "an administrator asks for a problem report", 0, 0, [this](const auto&) {
            return answered(RaiseProblemReportRequest(m_framework, m_streams.transcript));
        }};
    m_commands["proxy"] = {"proxy change", "the system's proxy settings change", 1, 1,
                           [this](const auto& args) {
                               return answered(ChangeProxySettings(args[0], m_streams.transcript));
                           }};
    // Suspend and resume share one function and differ in its flag. Before load or after release
    // m_plugin is null, which the function answers as a problem.
    m_commands["suspend"] = {
        "suspend REASON", "the host pauses the automatic logout", 1, 1, [this](const auto& args) {
            return answered(SuspendAutoLogout(m_plugin, m_host, true, args[0], m_streams.transcript));
        }};
    m_commands["resume"] = {
        "resume REASON", "the host resumes the automatic logout", 1, 1, [this](const auto& args) {
            return answered(SuspendAutoLogout(m_plugin, m_host, false, args[0], m_streams.transcript));
        }};
}

bool SimulatedClient::answered(const std::string& problem) { return problem.empty() || error(problem); }

// Returns false in every case, so that a command can report and fail in one return statement.
// Errors go to a stream of their own, apart from the transcript.
bool SimulatedClient::error(const std::string& text) {
    m_streams.errors << "error: " << text << "\n";
    return false;
}

// Loads the library, gets its class factory, makes the plug-in object and attaches it to the host,
// printing each result. A library left open after release counts as loaded, so it must be unloaded
// before another load.
bool SimulatedClient::load() {
    if (m_library) {
        return error("the plug-in is already loaded");
    }
    // Held in a local until the object exists: if a step fails, the library is closed on return,
    // m_library stays empty and load can be tried again.
    auto library = std::make_unique<host::sim::PluginLibrary>(m_pluginPath);
    if (!library->loaded()) {
        return error("cannot load " + m_pluginPath + ": " + library->error());
    }
    m_streams.transcript << "loaded " << m_pluginPath << "\n";
    void* factory = nullptr;
    HRESULT result = library->DllGetClassObject(host::sim::LanterraClassId, IID_IClassFactory, &factory);
    m_streams.transcript << "DllGetClassObject(" << GuidToString(host::sim::LanterraClassId)
                         << ", IClassFactory): " << HResultName(result) << "\n";
    if (FAILED(result)) {
        return error("the library serves no class factory");
    }
    void* plugin = nullptr;
    result = static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IQuelvoPlugin::iid, &plugin);
    m_streams.transcript << "IClassFactory::CreateInstance(IQuelvoPlugin): " << HResultName(result) << "\n";
    // The factory is needed for one object only and is released before the result is tested, so
    // the failing path gives it back too.
    static_cast<IClassFactory*>(factory)->Release();
    if (FAILED(result)) {
        return error("the class factory made no plug-in object");
    }
    // Takes over the reference that CreateInstance returned; release() gives it back. From here on
    // a plug-in object implies an open library, which release() relies on.
    m_plugin = static_cast<IQuelvoPlugin*>(plugin);
    m_library = std::move(library);
    m_host.attachPlugin(m_plugin);
    for (const HostInterface& hostInterface : kHostInterfaces) {
        void* object = nullptr;
        result = m_plugin->QueryInterface(hostInterface.iid, &object);
        // An interface that the plug-in does not serve shows up as a failing result in the
        // transcript; loading still succeeds.
        m_streams.transcript << "QueryInterface(" << hostInterface.name << "): " << HResultName(result)
                             << "\n";
        if (SUCCEEDED(result) && hostInterface.iid != IQuelvoMessageBoxEvents::iid) {
            static_cast<IUnknown*>(object)->Release();
        }
    }
    m_streams.transcript << "DllCanUnloadNow: " << HResultName(m_library->DllCanUnloadNow()) << "\n";
    return true;
}

// Closes the library in a fixed order: release the object, wait for the pool, empty the UI queue,
// ask the library, drop the framework's callback, and only then close it. A failure on the way
// leaves the library open.
bool SimulatedClient::unload() {
    if (!m_library) {
        return error("the plug-in is not loaded");
    }
    // The object may already be gone, through an earlier release or an earlier unload that stopped
    // halfway.
    if (m_plugin != nullptr) {
        release();
    }
    // The library's code may still run on the pool thread: it closes only once the pool
    // is idle.
    if (!PlekCoreUtils::sim::waitForPoolIdle(kPoolIdleTimeout)) {
        // m_library is still set here while m_plugin is null, so a later unload skips the release
        // and begins again with this wait.
        return error("a task of the plug-in still runs on the pool; the library stays open");
    }
    // As a host does, the library is closed only when it says it may be: what it left on
    // the UI queue runs first. The framework keeps the plug-in's life-cycle callback after
    // a stop; its code goes with the library, which a client closes only as its process
    // ends.
    runPending();
    // Compared with S_OK and not tested with SUCCEEDED, because the answer for "not yet", S_FALSE,
    // is also a success code.
    if (m_library->DllCanUnloadNow() != S_OK) {
        return error("the library still has steps on the UI queue; it stays open");
    }
    // The callback must be let go while the library is still open: releasing it runs code of the
    // library, which is gone after the reset below.
    if (const auto system = std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
            m_framework.getService(QarnUnified::SystemService::TypeName))) {
        system->lifeCycle()->releaseCallback();
    }
    m_library.reset();
    m_streams.transcript << "unloaded\n";
    return true;
}

// The host lets go of the plug-in object; whether the library may go now. An initialised
// plug-in is asked to shut down first, as the host does when it leaves.
bool SimulatedClient::release() {
    if (m_plugin == nullptr) {
        return error("there is no plug-in object to release");
    }
    // Both flags are needed: a plug-in that was not initialised has nothing to shut down, and one
    // that a script has already unloaded must not be asked twice.
    if (m_initialised && !m_pluginUnloaded) {
        unloadPlugin();
        // Runs what the shutdown has posted while the object is still attached and alive.
        runPending();
    }
    // The host lets go before the reference is given back, since the object may be destroyed by
    // that Release.
    m_host.detachPlugin();
    // The number of references left, printed below; anything but 0 means that someone else still
    // holds the object.
    const ULONG remaining = m_plugin->Release();
    m_plugin = nullptr;
    // Both flags describe the object just released, so they are cleared for the one that the next
    // load makes.
    m_initialised = false;
    m_pluginUnloaded = false;
    m_streams.transcript << "IQuelvoPlugin::Release: " << remaining << "\n";
    m_streams.transcript << "DllCanUnloadNow: " << HResultName(m_library->DllCanUnloadNow()) << "\n";
    return true;
}

// Needs no plug-in, so values can be set before it is loaded. The value is the last argument and
// may contain blanks.
bool SimulatedClient::config(const std::string& key, const std::string& value) {
    m_framework.config()->set(PlekCoreUtils::toWideString(key), PlekCoreUtils::toWideString(value));
    m_streams.transcript << key << " = " << value << "\n";
    return true;
}

bool SimulatedClient::dump(const std::string& path) {
    const auto presence = std::dynamic_pointer_cast<QarnUnified::sim::SimPresenceService>(
        m_framework.getService(QarnUnified::PresenceService::TypeName));
    // presence is null when the framework has no simulated presence service; the dump receives
    // that null pointer as it is.
    auto desktop =
        DumpDesktop({m_plugin != nullptr, m_automationMode, &m_host, &m_framework, presence.get()});
    // Adds its keys to the object that DumpDesktop made, so it has to come after it and before the
    // text is produced.
    AddSignOutDump(desktop, m_framework);
    desktop["hubScreen"] = HubScreenDump();
    if (path.empty()) {
        // A printed dump goes to its own stream, while a dump written to a file leaves a single
        // line in the transcript.
        m_streams.dumps << DumpText(desktop) << "\n";
        return true;
    }
    std::ofstream file(path);
    file << DumpText(desktop) << "\n";
    // Closed before the test so that a failure in writing out the last buffered bytes counts too.
    // A file that could not be opened is caught by the same test, as its stream is already in the
    // fail state.
    file.close();
    if (!file) {
        return error("cannot write " + path);
    }
    m_streams.transcript << "wrote " << path << "\n";
    return true;
}

bool SimulatedClient::windows() {
    const std::vector<std::string> lines = WindowTreeLines(win32::sim::windows());
    if (lines.empty()) {
        m_streams.transcript << "no windows\n";
    }
    for (const std::string& line : lines) {
        m_streams.transcript << line << "\n";
    }
    return true;
}

bool SimulatedClient::send(const std::vector<std::string>& arguments) {
    const std::string problem = SendWindowMessage(arguments, m_streams.transcript);
    return problem.empty() || error(problem);
}

bool SimulatedClient::help() {
    constexpr std::size_t kUsageWidth = 20;
    for (const auto& [name, command] : m_commands) {
        m_streams.transcript << "  " << command.usage;
        // The help text starts in the same column either way. "boxes" has 5 characters and gets 15
        // blanks; a usage of 20 or more would leave no gap, so its text moves to the next line.
        if (command.usage.size() >= kUsageWidth) {
            m_streams.transcript << "\n  " << std::string(kUsageWidth, ' ');  // the text on a line of its own
        } else {
            m_streams.transcript << std::string(kUsageWidth - command.usage.size(), ' ');
        }
        m_streams.transcript << command.help << "\n";
    }
    return true;
}
