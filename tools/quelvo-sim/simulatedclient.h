#pragma once
// The simulated client: plays the host and the service framework around the plug-in,
// and answers one command line at a time with what changed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "browsercommands.h"
#include "certificatecommands.h"
#include "connectioncommands.h"
#include "host/pluginlibrary.h"
#include "host/quelvoplugin.h"
#include "host/sim.h"
#include "localconfigcommands.h"
#include "pluginreactions.h"
#include "qarn/sim.h"
#include "qarn/simpresenceservice.h"
#include "signinsupportcommands.h"

class SimulatedClient {
public:
    // Where the answers go: what each command changed, the error lines, and the desktop
    // as JSON. They may all be one stream.
    struct Streams {
        std::ostream& transcript;
        std::ostream& errors;
        std::ostream& dumps;
    };

    SimulatedClient(std::string pluginPath, Streams streams);
    ~SimulatedClient();
    SimulatedClient(const SimulatedClient&) = delete;
    SimulatedClient& operator=(const SimulatedClient&) = delete;

    // Runs one command line. Returns false when the line was an error (it changed nothing).
    bool run(const std::string& line);
    // The line as the transcript echoes it, without a password in the clear.
    static std::string echoOf(const std::string& line);
    // Whether a "quit" command was given.
    bool quitRequested() const { return m_quit; }
    // Runs what the UI queue and the clock have made due.
    void runPending();
    // Runs what was posted to the UI queue while no command ran (an automation command
    // from the listener) and prints what the plug-in did. False once the session ended.
    bool runPostedWork();

    QarnUnified::sim::SimServiceFactory& framework() { return m_framework; }
    // Relative body files of `serve` are read from this folder (the script's).
    void setScriptFolder(std::string folder) { m_signInSupport.setBodyFolder(std::move(folder)); }

private:
    struct Command {
        std::string usage;
        std::string help;
        std::size_t minArguments = 0;
        std::size_t maxArguments = 0;  // the last argument takes the rest of the line
        std::function<bool(const std::vector<std::string>&)> action;
    };

    void defineCommands();
    void defineSignInSupportCommands();
    bool error(const std::string& text);
    void reportAnswers();
    void shutDownIfAsked();

    bool load();
    bool unload();
    bool release();
    void registerServices();

    // simulatedclient_plugin.cpp: the host's calls of the plug-in object and the
    // framework's reports.
    void definePluginCommands();
    // signinlistenercommands.cpp: the framework's and the host's reports around sign-in.
    void defineSignInListenerCommands();
    bool answered(const std::string& problem);
    // The framework's life-cycle state, power events and the sign-in screen (lifecyclecommands.cpp).
    void defineLifecycleCommands();
    void defineScreenControlCommands();
    bool framework(const std::vector<std::string>& arguments);
    bool frameworkState(const std::string& state);
    bool power(const std::string& event);
    bool screen();
    bool requirePlugin();
    bool init();
    bool startPlugin();
    bool unloadPlugin();
    bool stop();
    bool automationMode(const std::string& setting, const std::string& port);
    bool hostLogin(const std::string& call);
    bool lifecycle(const std::string& report);
    bool uiAction(const std::string& name);
    bool event(const std::vector<std::string>& arguments);
    bool command(const std::vector<std::string>& arguments);
    bool broadcast(const std::string& text);
    bool config(const std::string& key, const std::string& value);
    bool dump(const std::string& path);
    bool windows();
    bool send(const std::vector<std::string>& arguments);
    bool help();

    // traycommands.cpp: the notification icon, the presence menu, the task-bar button and
    // the user's presence.
    void defineTrayCommands();
    bool tray(const std::vector<std::string>& arguments);
    bool trayChoose(const std::string& item);
    bool trayClick(UINT mouseMessage);
    bool taskbar();
    bool presence(const std::vector<std::string>& arguments);
    bool customStatus(QarnUnified::sim::SimPresenceService& service, const std::string& rest);
    // signoutcommands.cpp: the clock, the automatic logout, the proxy credentials, the
    // automation commands and the sign-out.
    void defineSignOutCommands();
    void advanceClock(std::uint64_t ms);
    bool idle(const std::string& minutes);
    bool wait(const std::string& milliseconds);
    bool autoLogout(const std::string& action, const std::string& reason);
    bool proxyAuth(const std::string& text);
    bool proxyAnswer(const std::vector<std::string>& arguments);
    bool automation(const std::string& text);
    bool signOut();
    // menucommands.cpp: the settings menu, another plug-in's menu items, the keyboard and
    // the framework's account state.
    void defineMenuCommands();
    // hubcommands.cpp: the host's calls of the hub interface, the window in front and the
    // window mode.
    void defineHubCommands();
    // elementcommands.cpp: the hub window's elements as the user sees and uses them.
    void defineElementCommands();
    // certificatecommands.cpp: the framework's certificate questions, the prompts and the
    // user's "Trust" store.
    void defineCertificateCommands();
    // hubscreencommands.cpp: the host's status-bar calls.
    void defineHubScreenCommands();
    // dockcommands.cpp: the monitors, the docked window and the pointer on it, power events.
    void defineDockCommands();
    // dialogcommands.cpp: the plug-in's dialogs and the framework's answers to the
    // password change; a menu command of the plug-in run by the host by its first name
    // that the host's menus hold.
    void defineDialogCommands();
    bool runMenuCommand(const std::vector<std::wstring>& commandNames);
    // browsercommands.cpp: the single-sign-on browser and the bootstrap file.
    void defineBrowserCommands();
    // tabrailcommands.cpp: the tab rail, its tabs and the More menu.
    void defineTabRailCommands();
    // webviewcommands.cpp: the web view of the browser's third engine.
    void defineWebViewCommands();

    std::string m_pluginPath;
    Streams m_streams;
    host::sim::SimHost m_host;
    PluginReactions m_reactions{m_host};
    SignInSupportCommands m_signInSupport{m_host};
    LocalConfigCommands m_localConfig;
    CertificateCommands m_certificates;
    QarnUnified::sim::SimServiceFactory m_framework;
    ConnectionCommands m_connection{m_framework};
    host::sim::SimProvider m_provider{&m_framework};
    BrowserCommands m_browser{m_framework, [this] {
                                  runPending();
                              }};
    std::unique_ptr<host::sim::PluginLibrary> m_library;
    IQuelvoPlugin* m_plugin = nullptr;
    bool m_initialised = false;
    bool m_pluginUnloaded = false;
    bool m_automationMode = false;
    std::string m_trayChoice;  // the presence menu's choice scripted last, as named
    std::map<std::string, Command> m_commands;
    bool m_quit = false;
    std::size_t m_shutdownRequestsSeen = 0;
};

// Whether a line is blank or a comment (its first word starts with '#').
bool IsBlankOrComment(const std::string& line);

// The text of a command line as an error answer quotes it: at most its first
// `kQuotedLength` bytes (never half a UTF-8 character), with "..." where it was cut.
inline constexpr std::size_t kQuotedLength = 80;
std::string QuotedInError(const std::string& text);

// Splits a command line into its command and at most `maxArguments` arguments, the last
// of which takes the rest of the line. Blanks separate the words.
std::vector<std::string> SplitCommandLine(const std::string& line, std::size_t maxArguments);
