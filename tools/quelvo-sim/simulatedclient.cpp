#include "simulatedclient.h"

#include <sstream>

#include "desktopdump.h"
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
#include "plekcoreutils/stringutils.h"
#include "win32/sim.h"

namespace {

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

std::vector<std::string> SplitCommandLine(const std::string& line, std::size_t maxArguments) {
    constexpr const char* kBlanks = " \t\r";
    std::vector<std::string> words;  // the command, then its arguments
    std::size_t position = line.find_first_not_of(kBlanks);
    while (position != std::string::npos) {
        const bool restOfLine = maxArguments > 0 && words.size() == maxArguments;
        const std::size_t end =
            restOfLine ? line.find_last_not_of(kBlanks) + 1 : line.find_first_of(kBlanks, position);
        words.push_back(line.substr(position, end == std::string::npos ? end : end - position));
        position = end == std::string::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return words;
}

SimulatedClient::SimulatedClient(std::string pluginPath, std::ostream& out)
    : m_pluginPath(std::move(pluginPath)), m_out(out) {
    defineCommands();
}

SimulatedClient::~SimulatedClient() {
    if (m_plugin != nullptr) {
        unload();
    }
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
    m_commands["config"] = {"config KEY VALUE", "set a configuration value of the service framework", 2, 2,
                            [this](const auto& args) {
                                return config(args[0], args[1]);
                            }};
    m_commands["dump"] = {"dump", "print the simulated desktop as JSON", 0, 0, [this](const auto&) {
                              return dump();
                          }};
    m_commands["help"] = {"help", "list the commands", 0, 0, [this](const auto&) {
                              return help();
                          }};
    m_commands["quit"] = {"quit", "leave the simulated client", 0, 0, [this](const auto&) {
                              m_quit = true;
                              return true;
                          }};
}

bool SimulatedClient::run(const std::string& line) {
    const std::vector<std::string> head = SplitCommandLine(line, 0);
    if (head.empty() || head[0].front() == '#') {
        return true;
    }
    const auto command = m_commands.find(head[0]);
    if (command == m_commands.end()) {
        return error("unknown command '" + head[0] + "' (type 'help')");
    }
    const Command& definition = command->second;
    std::vector<std::string> words = SplitCommandLine(line, definition.maxArguments);
    words.erase(words.begin());
    if (words.size() < definition.minArguments || words.size() > definition.maxArguments) {
        return error("usage: " + definition.usage);
    }
    const bool done = definition.action(words);
    runPending();
    return done;
}

void SimulatedClient::runPending() {
    win32::sim::pump();
    win32::sim::runDueTimers();
}

bool SimulatedClient::error(const std::string& text) {
    m_out << "error: " << text << "\n";
    return false;
}

bool SimulatedClient::load() {
    if (m_library) {
        return error("the plug-in is already loaded");
    }
    auto library = std::make_unique<host::sim::PluginLibrary>(m_pluginPath);
    if (!library->loaded()) {
        return error("cannot load " + m_pluginPath + ": " + library->error());
    }
    m_out << "loaded " << m_pluginPath << "\n";
    void* factory = nullptr;
    HRESULT result = library->DllGetClassObject(host::sim::LanterraClassId, IID_IClassFactory, &factory);
    m_out << "DllGetClassObject(" << GuidToString(host::sim::LanterraClassId)
          << ", IClassFactory): " << HResultName(result) << "\n";
    if (FAILED(result)) {
        return error("the library serves no class factory");
    }
    void* plugin = nullptr;
    result = static_cast<IClassFactory*>(factory)->CreateInstance(nullptr, IQuelvoPlugin::iid, &plugin);
    m_out << "IClassFactory::CreateInstance(IQuelvoPlugin): " << HResultName(result) << "\n";
    static_cast<IClassFactory*>(factory)->Release();
    if (FAILED(result)) {
        return error("the class factory made no plug-in object");
    }
    m_plugin = static_cast<IQuelvoPlugin*>(plugin);
    m_library = std::move(library);
    m_host.attachPlugin(m_plugin);
    for (const HostInterface& hostInterface : kHostInterfaces) {
        void* object = nullptr;
        result = m_plugin->QueryInterface(hostInterface.iid, &object);
        m_out << "QueryInterface(" << hostInterface.name << "): " << HResultName(result) << "\n";
        if (SUCCEEDED(result) && hostInterface.iid != IQuelvoMessageBoxEvents::iid) {
            static_cast<IUnknown*>(object)->Release();
        }
    }
    m_out << "DllCanUnloadNow: " << HResultName(m_library->DllCanUnloadNow()) << "\n";
    return true;
}

bool SimulatedClient::unload() {
    if (!m_library) {
        return error("the plug-in is not loaded");
    }
    m_host.detachPlugin();
    const ULONG remaining = m_plugin->Release();
    m_plugin = nullptr;
    m_out << "IQuelvoPlugin::Release: " << remaining << "\n";
    m_out << "DllCanUnloadNow: " << HResultName(m_library->DllCanUnloadNow()) << "\n";
    m_library.reset();
    m_out << "unloaded\n";
    return true;
}

bool SimulatedClient::config(const std::string& key, const std::string& value) {
    m_framework.config()->set(PlekCoreUtils::toWideString(key), PlekCoreUtils::toWideString(value));
    m_out << key << " = " << value << "\n";
    return true;
}

bool SimulatedClient::dump() {
    m_out << DumpDesktop({m_plugin != nullptr, &m_host, &m_framework}).dump(2) << "\n";
    return true;
}

bool SimulatedClient::help() {
    for (const auto& [name, command] : m_commands) {
        m_out << "  " << command.usage
              << std::string(command.usage.size() < 20 ? 20 - command.usage.size() : 1, ' ') << command.help
              << "\n";
    }
    return true;
}
