// The simulated client's commands that play the host around the plug-in object (its
// start, sign-in and sign-out calls, local events, broadcasts, UI actions, commands run
// by name) and the life cycle's reports.

#include <charconv>
#include <optional>
#include <string_view>

#include "host/quelvoselectioncontextstruct.h"
#include "hresultnames.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/commandmanager.h"
#include "simulatedclient.h"
#include "wholenumber.h"
#include "win32/registrysim.h"

namespace {

// The export of the plug-in's build for simulation that plays its life-cycle controller.
using LifecycleReport = int (*)(const char*);
// Resolved by name at run time in lifecycle(), so a mismatch with the library's export is not
// caught by the build; it ends in the "no scripted life cycle" error.
constexpr const char* kLifecycleReportExport = "QuelvoSimLifecycleReport";
// The current user's registry key whose default value gives the automation port.
constexpr const wchar_t* kAutomationPortKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\LogPlayerPort";

// Callers use Wide(x).Get() directly inside the call that needs it, because the temporary Bstr
// lives until the end of that full expression. Keeping the pointer in a variable for a later
// statement would outlive the string.
com::Bstr Wide(const std::string& text) {
    return com::Bstr(std::wstring_view(PlekCoreUtils::toWideString(text)));
}

// A value of a local event: decimal, or hexadecimal after "0x"; nothing else.
std::optional<LONG> EventValue(std::string_view text) {
    // The prefix is cut off by hand because std::from_chars does not accept "0x" itself, not even
    // with base 16. "0x10" is parsed as "10" in base 16 and gives 16; "10" gives 10.
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    const std::string_view digits = hex ? text.substr(2) : text;
    LONG value = 0;
    const auto [end, problem] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // The whole text has to be used up: "12ab" stops at the "a" and is refused, and so is a bare
    // "0x". A number outside the range of LONG sets an error code and is refused instead of
    // wrapping, so with a 32-bit LONG 0x7FFFFFFF passes and 0x80000000 does not. A leading minus
    // is accepted, a leading plus is not.
    if (digits.empty() || problem != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Fills the command table with entries of usage, help, minimum and maximum argument count, and
// action. Actions that read args[0] unchecked rely on a minimum of 1. The lambdas capture this,
// which holds because the client cannot be copied. A name defined twice would keep the later
// entry.
void SimulatedClient::definePluginCommands() {
    m_commands["init"] = {"init",
                          "load the plug-in if needed and initialise it with the host and the framework", 0,
                          0, [this](const auto&) {
                              return init();
                          }};
    m_commands["startPlugin"] = {"startPlugin", "start the initialised plug-in", 0, 0, [this](const auto&) {
                                     return startPlugin();
                                 }};
    // The && stops at an init that is refused, for example on a plug-in already initialised, so
    // startPlugin is not called then. A failing HRESULT from initPlugin does not stop it, since
    // init() still returns true.
    m_commands["start"] = {"start", "init and startPlugin", 0, 0, [this](const auto&) {
                               return init() && startPlugin();
                           }};
    m_commands["unloadPlugin"] = {"unloadPlugin", "ask the plug-in to shut down", 0, 0, [this](const auto&) {
                                      return unloadPlugin();
                                  }};
    m_commands["stop"] = {"stop", "unloadPlugin, release the plug-in object and close the library", 0, 0,
                          [this](const auto&) {
                              return stop();
                          }};
    // A left-out port is passed on as empty text, which automationMode() takes as "leave the port
    // as it is".
    m_commands["automationmode"] = {"automationmode on|off [PORT]",
                                    "the host's automation mode (before init), the listener's port", 1, 2,
                                    [this](const auto& args) {
                                        return automationMode(args[0], args.size() > 1 ? args[1] : "");
                                    }};
    m_commands["host"] = {"host loggedIn|loggedOut", "the host reports the sign-in or the sign-out", 1, 1,
                          [this](const auto& args) {
                              return hostLogin(args[0]);
                          }};
    m_commands["lifecycle"] = {"lifecycle loginSuccess|credentialsRequired|waitingForNetwork",
                               "the sign-in life cycle reports (liblanterra-scripted.so)", 1, 1,
                               [this](const auto& args) {
                                   return lifecycle(args[0]);
                               }};
    m_commands["uiaction"] = {"uiaction NAME", "another plug-in asks for a UI action", 1, 1,
                              [this](const auto& args) {
                                  return uiAction(args[0]);
                              }};
    // The maximum of 3 also guards event(), which stores its numbers in an array of two.
    m_commands["event"] = {"event NAME [N1 N2]", "the host passes a local event back", 1, 3,
                           [this](const auto& args) {
                               return event(args);
                           }};
    m_commands["command"] = {"command NAME [KEY=VALUE ...]",
                             "run a registered command with a selection context", 1, 64,
                             [this](const auto& args) {
                                 return command(args);
                             }};
    // With a maximum of one argument the text is the rest of the line, blanks included.
    m_commands["broadcast"] = {"broadcast TEXT", "a plug-in broadcasts a message", 1, 1,
                               [this](const auto& args) {
                                   return broadcast(args[0]);
                               }};
}

// Guards the commands that call the plug-in object. When there is none, the error is printed and
// its false becomes the command's result, so callers can return at once.
bool SimulatedClient::requirePlugin() {
    return m_plugin != nullptr || error("there is no plug-in object (load or init first)");
}

bool SimulatedClient::init() {
    if (!m_library && !load()) {
        return false;
    }
    if (!requirePlugin()) {
        return false;
    }
    if (m_initialised) {
        return error("the plug-in is initialised already");
    }
    // The HRESULT is printed, not judged: a failing call is still a command that ran, and the
    // flags below are set either way.
    const HRESULT result = m_plugin->initPlugin(&m_host, &m_provider);
    // What this initialisation set up is undone by an unloadPlugin still to come, also
    // after one that came before it.
    m_initialised = true;
    m_pluginUnloaded = false;
    m_streams.transcript << "IQuelvoPlugin::initPlugin: " << HResultName(result) << "\n";
    return true;
}

bool SimulatedClient::startPlugin() {
    if (!requirePlugin()) {
        return false;
    }
    m_streams.transcript << "IQuelvoPlugin::startPlugin: " << HResultName(m_plugin->startPlugin()) << "\n";
    return true;
}

bool SimulatedClient::unloadPlugin() {
    if (!requirePlugin()) {
        return false;
    }
    // Starts as false so that the transcript line is well defined even if the plug-in returns
    // without writing its answer.
    bool unloaded = false;
    const HRESULT result = m_plugin->unloadPlugin(&unloaded);
    // Records that the call was made, whatever the plug-in answered; "not unloaded" sets it too.
    m_pluginUnloaded = true;
    m_streams.transcript << "IQuelvoPlugin::unloadPlugin: " << HResultName(result)
                         << (unloaded ? ", unloaded" : ", not unloaded") << "\n";
    return true;
}

// The host waits for the plug-in's shut-down report before it lets go of the object.
bool SimulatedClient::stop() {
    if (!unloadPlugin()) {
        return false;
    }
    // Runs the work that the shut-down call has made due, before unload() lets go of the object
    // and the library that this work may still need.
    runPending();
    return unload();
}

// A port is the current user's "LogPlayerPort", which the plug-in reads at init.
bool SimulatedClient::automationMode(const std::string& setting, const std::string& port) {
    const std::optional<std::uint64_t> number = WholeNumber<std::uint64_t>(port);
    // The number counts only when a port was given, so "automationmode on" passes without one. 0,
    // 65535 and text that is no whole number are refused before the mode or the registry is
    // touched.
    if ((setting != "on" && setting != "off") ||
        (!port.empty() && (!number || *number < 1 || *number > 65534))) {
        return error("usage: automationmode on|off [PORT] (a port from 1 to 65534)");
    }
    m_automationMode = setting == "on";
    m_host.setAutomationMode(m_automationMode);
    m_streams.transcript << "automation mode " << setting;
    // Without a port the registry is not written, so a value set by an earlier command stays in
    // force.
    if (!port.empty()) {
        win32::sim::setRegistryValue(kAutomationPortKey, L"", PlekCoreUtils::toWideString(port));
        m_streams.transcript << ", port " << port;
    }
    m_streams.transcript << "\n";
    return true;
}

bool SimulatedClient::hostLogin(const std::string& call) {
    // Checked first because the choice below treats everything but "loggedIn" as a sign-out. The
    // comparison is exact, so "loggedin" is refused.
    if (call != "loggedIn" && call != "loggedOut") {
        return error("usage: host loggedIn|loggedOut");
    }
    if (!requirePlugin()) {
        return false;
    }
    const HRESULT result = call == "loggedIn" ? m_plugin->loggedIn() : m_plugin->loggedOut();
    m_streams.transcript << "IQuelvoPlugin::" << call << ": " << HResultName(result) << "\n";
    return true;
}

bool SimulatedClient::lifecycle(const std::string& report) {
    if (!requirePlugin()) {
        return false;
    }
    // The cast trusts the export to have the signature of LifecycleReport; nothing checks this at
    // build or run time, so both sides must change together.
    const auto send = reinterpret_cast<LifecycleReport>(m_library->symbol(kLifecycleReportExport));
    if (send == nullptr) {
        return error("this plug-in library has no scripted life cycle (load liblanterra-scripted.so)");
    }
    // The library judges the report's name, not this method: 0 means it was taken, 1 an unknown
    // name, and other values are answered as a missing controller. A new report therefore needs no
    // new case here, just the usage texts.
    switch (send(report.c_str())) {
        case 0:
            m_streams.transcript << "life cycle: " << report << "\n";
            return true;
        case 1:
            return error("usage: lifecycle loginSuccess|credentialsRequired|waitingForNetwork");
        default:
            return error("the plug-in has no life-cycle controller (init first)");
    }
}

// The context is the callee's.
bool SimulatedClient::uiAction(const std::string& name) {
    if (!requirePlugin()) {
        return false;
    }
    bool handled = false;
    // Each call gets a fresh, empty selection context, so nothing carries over from one action to
    // the next.
    const HRESULT result =
        m_plugin->runUiAction(std::make_shared<QuelvoSelectionContextStruct>(), Wide(name).Get(), &handled);
    m_streams.transcript << "IQuelvoPlugin::runUiAction(" << name << "): " << HResultName(result)
                         << (handled ? ", handled" : ", not handled") << "\n";
    return true;
}

bool SimulatedClient::event(const std::vector<std::string>& arguments) {
    if (!requirePlugin()) {
        return false;
    }
    // Numbers left out are passed as 0: "event NAME 0x10" sends 16 and 0.
    LONG values[2] = {0, 0};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // The last argument holds the rest of the line, so "event NAME 1 2 3" arrives with "2 3"
        // as its second number and is refused. The plug-in is called after all values have parsed,
        // so a bad one sends nothing.
        const std::optional<LONG> value = EventValue(arguments[i]);
        if (!value) {
            return error("usage: event NAME [N1 N2] (the values are numbers)");
        }
        values[i - 1] = *value;
    }
    const HRESULT result = m_plugin->processLocalEvent(Wide(arguments[0]).Get(), values[0], values[1]);
    m_streams.transcript << "IQuelvoPlugin::processLocalEvent(" << arguments[0] << ", " << values[0] << ", "
                         << values[1] << "): " << HResultName(result) << "\n";
    return true;
}

// The selection context holds each KEY=VALUE as a text argument.
bool SimulatedClient::command(const std::vector<std::string>& arguments) {
    auto context = std::make_shared<QuelvoSelectionContextStruct>();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // Splits at the first "=": "a=b=c" gives key "a" with value "b=c", and "a=" gives an empty
        // value, while "=b" is refused. Blanks separate the arguments, so in "k=two words" the
        // "words" is an argument without "=" and is refused too.
        const std::size_t equals = arguments[i].find('=');
        if (equals == std::string::npos || equals == 0) {
            return error("usage: command NAME [KEY=VALUE ...]");
        }
        // A key given twice keeps its last value.
        context->textArguments[Wide(arguments[i].substr(0, equals))] = Wide(arguments[i].substr(equals + 1));
    }
    // Announced before the run, because the command does its work inside runCommandByName().
    m_reactions.expectOwnCommandRun();
    if (!pluginutils::CommandManager::instance()->runCommandByName(arguments[0], context)) {
        return error("no command '" + QuotedInError(arguments[0]) + "' is registered");
    }
    m_streams.transcript << "ran " << arguments[0] << "\n";
    return true;
}

bool SimulatedClient::broadcast(const std::string& text) {
    if (!requirePlugin()) {
        return false;
    }
    const HRESULT result = m_plugin->onBroadcastMessageReceived(Wide(text).Get());
    m_streams.transcript << "IQuelvoPlugin::onBroadcastMessageReceived: " << HResultName(result) << "\n";
    return true;
}
