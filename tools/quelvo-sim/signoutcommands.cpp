// The simulated client's commands around the sign-out: the user's idle time and the
// clock, the host holding off the automatic logout, a proxy that asks for credentials and
// the user's answer, an automation command, the user's sign-out; and what `dump` shows
// of them.

#include "signoutcommands.h"

#include <optional>

#include "host/quelvohub.h"
#include "hresultnames.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/activityutilssim.h"
#include "pluginutils/ftemanagersim.h"
#include "pluginutils/sim.h"
#include "quelvoutils/sim.h"
#include "simulatedclient.h"
#include "wholenumber.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// The template and control numbers are how this file finds the plug-in's windows. They must match
// the plug-in's own, otherwise findDialog comes back empty and the commands report that no such
// window is open.
constexpr UINT kHubWindowTemplate = 20001;
// Lies in the range from WM_USER (0x400) up, where a message's meaning belongs to the window class
// that receives it, so it is sent to the hub window alone.
constexpr UINT kSignOutMessage = 0x699;
constexpr UINT kProxyDialogTemplate = 21883;
constexpr int kProxyUserName = 21897;
constexpr int kProxyPassword = 21898;
constexpr int kProxyOk = 21899;
constexpr int kProxyCancel = 21900;
// A 64-bit constant, so that the product with the minutes is computed in 64 bits.
constexpr std::uint64_t kMillisecondsPerMinute = 60000;

std::string Utf8(const std::wstring& text) { return PlekCoreUtils::toString(text); }

// Null when the service is missing or is not the simulated one; the dump then shows empty lists
// and proxyAuth counts no callbacks.
std::shared_ptr<QarnUnified::sim::SimSystemService> SystemService(
    QarnUnified::sim::SimServiceFactory& framework) {
    return std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        framework.getService(QarnUnified::SystemService::TypeName));
}

// Builds an object with the tour's mark names, the marks shown so far with their text and target
// rectangle, and the mark showing now.
nlohmann::ordered_json FirstRunTour() {
    const pluginutils::sim::FteState state = pluginutils::sim::fteState();
    nlohmann::ordered_json tour = nlohmann::ordered_json::array();
    for (const std::wstring& name : state.tour) {
        tour.push_back(Utf8(name));
    }
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const pluginutils::sim::FteShownMark& mark : state.shown) {
        // Starts as null so that a mark without a target still has the key in the dump; otherwise
        // it becomes an array of left, top, right and bottom.
        nlohmann::ordered_json target = nullptr;
        if (mark.target) {
            target = {mark.target->left, mark.target->top, mark.target->right, mark.target->bottom};
        }
        shown.push_back({{"name", Utf8(mark.name)}, {"text", Utf8(mark.text)}, {"target", target}});
    }
    // The name is wrapped in a JSON value so that both branches of the conditional have a common
    // type; showing is null when no mark is up.
    return {{"tour", tour},
            {"shown", shown},
            {"showing", state.showing ? nlohmann::ordered_json(Utf8(*state.showing)) : nullptr}};
}

}  // namespace

// Gathers its data from three places: the call log of the system service, the recorded command
// runs and the automation listener. It only reads them, so dumping twice in a row does not use
// anything up.
void AddSignOutDump(nlohmann::ordered_json& desktop, QarnUnified::sim::SimServiceFactory& framework) {
    // Made as arrays from the start: a default JSON value would be dumped as null when there is
    // nothing to list, not as an empty list.
    nlohmann::ordered_json signOuts = nlohmann::ordered_json::array();
    nlohmann::ordered_json credentials = nlohmann::ordered_json::array();
    if (const auto system = SystemService(framework)) {
        for (const std::string& call : system->calls()) {
            // The log holds calls as text, so they are picked by how they begin and copied whole
            // with whatever arguments the service recorded. Calls with another beginning are left
            // out, and the order of the log is kept within each list.
            if (call.starts_with("SystemService.signOut")) {
                signOuts.push_back(call);
            } else if (call.starts_with("ProxySettings.setProxyCredentials")) {
                credentials.push_back(call);
            }
        }
    }
    nlohmann::ordered_json updates = nlohmann::ordered_json::array();
    for (const pluginutils::sim::CommandRun& run : pluginutils::sim::commandRuns()) {
        if (run.name == "OnProxyCredentialUpdated") {
            // The argument is looked up by its exact key, so the spelling here must stay the one
            // the command is run with. A run without that argument appears with an empty text,
            // which keeps one entry for each announcement.
            const auto mark = run.textArguments.find(L"IsCancled");
            updates.push_back({{"IsCancled", mark != run.textArguments.end() ? Utf8(mark->second) : ""}});
        }
    }
    const quelvoutils::sim::AutomationListenerState listener = quelvoutils::sim::automationListener();
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const std::wstring& record : quelvoutils::sim::automationClientRecords()) {
        records.push_back(Utf8(record));
    }
    desktop["signOut"] = signOuts;
    desktop["proxyCredentials"] = {{"handedOver", credentials}, {"OnProxyCredentialUpdated", updates}};
    desktop["automationQueue"] = {{"pendingCommands", listener.pendingCommands},
                                  {"processed", listener.msgProcessed},
                                  {"reports", listener.reports},
                                  {"records", records}};
    desktop["firstRunTour"] = FirstRunTour();
}

// Each entry holds the usage, the help text, the least and greatest number of arguments, and the
// action. run() checks the counts before it calls the action, so the lambdas may index the
// arguments up to the minimum without a test.
void SimulatedClient::defineSignOutCommands() {
    m_commands["idle"] = {"idle MINUTES", "the user touches nothing for MINUTES while the clock advances", 1,
                          1, [this](const auto& args) {
                              return idle(args[0]);
                          }};
    m_commands["wait"] = {"wait MS", "advance the clock by MS milliseconds", 1, 1, [this](const auto& args) {
                              return wait(args[0]);
                          }};
    // Two arguments at most, so the second takes the rest of the line and a reason may contain
    // blanks.
    m_commands["autologout"] = {"autologout suspend|resume REASON", "the host holds off the automatic logout",
                                2, 2, [this](const auto& args) {
                                    return autoLogout(args[0], args[1]);
                                }};
    m_commands["proxyAuth"] = {"proxyAuth TEXT", "the framework asks for proxy credentials with TEXT", 1, 1,
                               [this](const auto& args) {
                                   return proxyAuth(args[0]);
                               }};
    // The count may be 1 to 3 here, because the two forms differ; proxyAnswer itself checks that
    // the count fits the first word. As the last argument, the password may contain blanks.
    m_commands["proxyAnswer"] = {"proxyAnswer ok USER PASSWORD | cancel", "the user answers the proxy dialog",
                                 1, 3, [this](const auto& args) {
                                     return proxyAnswer(args);
                                 }};
    m_commands["automation"] = {"automation TEXT", "a command text reaches the automation interpreter", 1, 1,
                                [this](const auto& args) {
                                    return automation(args[0]);
                                }};
    m_commands["signout"] = {"signout", "the user signs out from the hub window", 0, 0, [this](const auto&) {
                                 return signOut();
                             }};
}

// From the first use on, the clock is the script's: it moves only with `idle` and `wait`.
void SimulatedClient::advanceClock(std::uint64_t ms) {
    // The manual clock starts at the present time, so switching over does not make time jump for
    // timers that are already set. The test keeps later calls from starting it anew.
    if (!win32::sim::isManualClock()) {
        win32::sim::useManualClock(win32::sim::now());
    }
    // Timers that fall due are not run here; run() does that through runPending once the command's
    // action has returned.
    win32::sim::advance(ms);
}

// Differs from wait only in its unit and its transcript line: the user's idle time grows because
// the clock moves while no input is sent. For example, 15 minutes advance it by 900000 ms.
bool SimulatedClient::idle(const std::string& minutes) {
    const std::optional<std::uint64_t> count = WholeNumber<std::uint64_t>(minutes);
    // The limit is one day, 24 * 60 = 1440 minutes: 1440 is accepted and 1441 refused. The empty
    // result is tested first, since it must not be dereferenced.
    if (!count || *count > 24 * 60) {
        return error("usage: idle MINUTES (0 to 1440)");
    }
    advanceClock(*count * kMillisecondsPerMinute);
    m_streams.transcript << "idle for " << *count << " minutes\n";
    return true;
}

bool SimulatedClient::wait(const std::string& milliseconds) {
    const std::optional<std::uint64_t> count = WholeNumber<std::uint64_t>(milliseconds);
    // The same limit of one day in milliseconds: 1440 * 60000 = 86400000.
    if (!count || *count > 24 * 60 * kMillisecondsPerMinute) {
        return error("usage: wait MS (0 to 86400000)");
    }
    advanceClock(*count);
    m_streams.transcript << "waited " << *count << " ms\n";
    return true;
}

// The action word is checked before the plug-in is looked for, so a mistyped word gets the usage
// even when nothing is loaded.
bool SimulatedClient::autoLogout(const std::string& action, const std::string& reason) {
    if (action != "suspend" && action != "resume") {
        return error("usage: autologout suspend|resume REASON");
    }
    if (!requirePlugin()) {
        return false;
    }
    void* object = nullptr;
    // The reference obtained here is given back right after the call below.
    if (FAILED(m_plugin->QueryInterface(IQuelvoHub::iid, &object))) {
        return error("the plug-in serves no IQuelvoHub");
    }
    auto* hub = static_cast<IQuelvoHub*>(object);
    const com::Bstr text(std::wstring_view(PlekCoreUtils::toWideString(reason)));
    const HRESULT result = hub->suspendAutoLogout(m_host.registeredHubId(), text.Get(), action == "suspend");
    hub->Release();
    // The HRESULT is reported, not judged: a call that the plug-in refuses still counts as a
    // command carried out.
    m_streams.transcript << "IQuelvoHub::suspendAutoLogout(" << reason << ", " << (action == "suspend")
                         << "): " << HResultName(result) << "\n";
    return true;
}

// Succeeds even when nobody is asked; the count in the transcript tells a script whether a
// callback was registered.
bool SimulatedClient::proxyAuth(const std::string& text) {
    const auto system = SystemService(m_framework);
    const std::size_t heard = system ? system->requestProxyAuthentication(text) : 0;
    m_streams.transcript << "proxy callbacks asked: " << heard << "\n";
    return true;
}

// The user types into the dialog's fields and presses its button.
bool SimulatedClient::proxyAnswer(const std::vector<std::string>& arguments) {
    // The first word and the number of arguments must fit together: "ok" with a user but no
    // password is refused, and so is "cancel" with anything after it.
    const bool ok = arguments[0] == "ok" && arguments.size() == 3;
    if (!ok && !(arguments[0] == "cancel" && arguments.size() == 1)) {
        return error("usage: proxyAnswer ok USER PASSWORD | cancel");
    }
    // The dialog is looked up at each answer and not remembered, because it exists only while the
    // plug-in is asking.
    const HVEXAWND dialog = OQ::sim::findDialog(kProxyDialogTemplate);
    if (dialog == nullptr) {
        return error("no proxy credentials dialog is open");
    }
    if (ok) {
        const std::wstring user = PlekCoreUtils::toWideString(arguments[1]);
        std::wstring password = PlekCoreUtils::toWideString(arguments[2]);
        // The messages carry pointers to local strings, which must therefore stay alive until both
        // have been handled. The texts go in before the click below, so that the OK button finds
        // them in place.
        vexaSendMessage(vexaGetDlgItem(dialog, kProxyUserName), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(user.c_str()));
        vexaSendMessage(vexaGetDlgItem(dialog, kProxyPassword), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(password.c_str()));
        // Overwrites this local copy with zeros once the field has received it; the length does
        // not change, so the same buffer is written.
        password.assign(password.size(), L'\0');
    }
    OQ::sim::click(vexaGetDlgItem(dialog, ok ? kProxyOk : kProxyCancel));
    // Only the first word goes to the transcript, so neither the user name nor the password
    // appears in this line.
    m_streams.transcript << "proxy dialog answered " << arguments[0] << "\n";
    return true;
}

// Works only in automation mode, which has to be switched on before the plug-in is initialised.
// The transcript says that the text was sent; what came of it shows under automationQueue in the
// dump.
bool SimulatedClient::automation(const std::string& text) {
    if (!m_automationMode) {
        return error("automation mode is off (automationmode on before init)");
    }
    quelvoutils::sim::sendAutomationLine(text);
    m_streams.transcript << "automation command sent\n";
    return true;
}

bool SimulatedClient::signOut() {
    const HVEXAWND hub = OQ::sim::findDialog(kHubWindowTemplate);
    if (hub == nullptr) {
        return error("there is no hub window");
    }
    // SendMessageW returns only after the window has handled the message, so the transcript line
    // follows the handling. What the handler posts for later runs in runPending after the command.
    SendMessageW(vexaGetHWND(hub), kSignOutMessage, 0, 0);
    m_streams.transcript << "signed out from the hub window\n";
    return true;
}
