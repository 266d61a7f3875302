/*
 * Gathers the state of the simulated desktop into one JSON object and writes such an object as
 * indented text. DumpDesktop asks the simulators at the time of the call, mostly through one
 * helper per section. Journals of the host pass through LastOf, which keeps their tail, while
 * DroppedEntries reports what the journals themselves let go. A hub window that does not exist and
 * an automation mode that is off give JSON null, whereas empty lists stay []. DumpText walks the
 * result through AppendJson in the order in which the members were added.
 */
#include "desktopdump.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "com/sim.h"
#include "netutils/sim.h"
#include "oq/sim.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadpoolsim.h"
#include "pluginutils/menusim.h"
#include "pluginutils/sim.h"
#include "quelvoutils/networksim.h"
#include "quelvoutils/sim.h"
#include "textprocessor/sim.h"
#include "traycommands.h"
#include "win32/inputsim.h"
#include "win32/menusim.h"
#include "win32/registrysim.h"
#include "win32/shellsim.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// The longest tail LastOf shows of a journal. What it cuts off is still in the journal and so is
// not counted under "dropped".
constexpr std::size_t kLastLines = 50;

// A null handle becomes the text "null", not the JSON value null. A 64-bit handle needs at most 18
// characters and the closing zero, so the buffer of 32 holds it.
std::string HandleText(const void* handle) {
    if (handle == nullptr) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx",
                  static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)));
    return text;
}

// The JSON library keeps its strings as UTF-8, so wide text has to pass through here before it
// goes into the dump.
std::string Utf8(std::wstring_view text) { return PlekCoreUtils::toString(text); }

// Starting from array() makes a desktop without windows print as [] and not as null, which a
// default JSON value would give.
nlohmann::ordered_json Windows() {
    nlohmann::ordered_json windows = nlohmann::ordered_json::array();
    for (const win32::sim::WindowSnapshot& window : win32::sim::windows()) {
        windows.push_back({
            {"handle", HandleText(window.handle)},
            {"class", Utf8(window.className)},
            {"text", Utf8(window.text)},
            {"visible", window.visible},
            {"enabled", window.enabled},
            {"rect", {window.rect.left, window.rect.top, window.rect.right, window.rect.bottom}},
            {"parent", HandleText(window.parent)},
        });
    }
    return windows;
}

// The hub window (the dialog of layout template 20001) and the view it shows: the hub
// view has the maximise box, the sign-in view has none.
nlohmann::ordered_json HubWindow() {
    constexpr UINT kHubWindowTemplate = 20001;
    const HVEXAWND dialog = OQ::sim::findDialog(kHubWindowTemplate);
    const HWND window = dialog != nullptr ? vexaGetHWND(dialog) : nullptr;
    if (window == nullptr) {
        // This becomes JSON null, both when the dialog does not exist and when it has no native
        // window yet.
        return nullptr;
    }
    RECT rect;
    GetWindowRect(window, &rect);
    const bool hubView = (GetWindowLongPtrW(window, GWL_STYLE) & WS_MAXIMIZEBOX) != 0;
    // The library turns a braced list into an object when each entry is a pair that starts with a
    // string. The four numbers of "rect" do not fit that pattern and become an array.
    return {
        {"handle", HandleText(window)},
        {"view", hubView ? "hub" : "sign-in"},
        {"visible", IsWindowVisible(window) != FALSE},
        {"minimised", IsIconic(window) != FALSE},
        {"rect", {rect.left, rect.top, rect.right, rect.bottom}},
    };
}

// In automation mode: where the automation listener listens and its token file.
nlohmann::ordered_json Automation(bool automationMode) {
    // JSON null tells "not in automation mode" apart from a listener that merely does not run,
    // which shows as "listening": false.
    if (!automationMode) {
        return nullptr;
    }
    const quelvoutils::sim::AutomationListenerState listener = quelvoutils::sim::automationListener();
    return {
        {"listening", listener.running},
        {"address", listener.address},
        {"port", listener.port},
        {"tokenFile", listener.tokenFile},
    };
}

nlohmann::ordered_json Commands() {
    nlohmann::ordered_json commands = nlohmann::ordered_json::array();
    for (const std::string& name : pluginutils::sim::registeredCommands()) {
        commands.push_back(name);
    }
    return commands;
}

nlohmann::ordered_json MessageBoxes(const host::sim::SimHost& host) {
    nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
    for (const host::sim::MessageBox& box : host.messageBoxes()) {
        // The host's list can hold boxes that are no longer open; only those a user would still
        // see belong in the dump.
        if (!box.open) {
            continue;
        }
        boxes.push_back({
            {"id", box.boxId},
            {"title", Utf8(box.descriptor.title.View())},
            {"heading", Utf8(box.descriptor.heading.View())},
            {"message", Utf8(box.descriptor.message.View())},
        });
    }
    return boxes;
}

// Converts the last kLastLines items, oldest first. The container needs size() and access by
// index; `convert` gives what is stored for one item.
template <class Container, class Convert>
nlohmann::ordered_json LastOf(const Container& items, Convert convert) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    // The sizes are unsigned, so the comparison must come before the subtraction, or a short
    // journal would wrap round. With 120 items `first` is 70 and items 70 to 119 are shown; with
    // 30 items it is 0 and all are shown.
    const std::size_t first = items.size() > kLastLines ? items.size() - kLastLines : 0;
    for (std::size_t i = first; i < items.size(); ++i) {
        lines.push_back(convert(items[i]));
    }
    return lines;
}

nlohmann::ordered_json Configuration(const QarnUnified::sim::SimServiceFactory& framework) {
    // Starting from object() makes an empty configuration print as {} and not as null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : framework.config()->values()) {
        values[Utf8(key)] = Utf8(value);
    }
    return values;
}

// Picks the arrays that AppendJson keeps on one line. An array with a single item that is not a
// number is laid out over several lines instead.
bool IsNumberList(const nlohmann::ordered_json& value) {
    return value.is_array() && !value.empty() &&
           std::all_of(value.begin(), value.end(), [](const auto& item) { return item.is_number(); });
}

std::string Scalar(const nlohmann::ordered_json& value) {
    // The -1 asks for compact output on one line, and false leaves characters beyond ASCII
    // unescaped. With `replace`, bytes that are not valid UTF-8 become the replacement character;
    // the library's default would throw and lose the whole dump.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends `value` where the text now ends, without indenting its first line, because the caller
// has already written the indentation and any key. `depth` is the level of the line on which the
// value starts.
void AppendJson(std::string& text, const nlohmann::ordered_json& value, std::size_t depth) {
    if (IsNumberList(value)) {
        std::string separator;
        text += "[";
        for (const auto& number : value) {
            text += separator + Scalar(number);
            separator = ", ";
        }
        text += "]";
        return;
    }
    // Empty arrays and objects also go through Scalar, so they come out as [] and {} and not as
    // brackets on separate lines.
    if (!value.is_structured() || value.empty()) {
        text += Scalar(value);
        return;
    }
    // Members stand one level deeper than the brackets: at depth 1 they get 4 blanks, and the
    // closing bracket below gets 2.
    const std::string inner((depth + 1) * 2, ' ');
    text += value.is_object() ? "{\n" : "[\n";
    for (auto item = value.begin(); item != value.end(); ++item) {
        text += (item == value.begin() ? "" : ",\n") + inner;
        if (value.is_object()) {
            // The key goes through Scalar to be quoted and escaped like any text. Only objects may
            // be asked for it, as key() throws on an array's iterator.
            text += Scalar(item.key()) + ": ";
        }
        AppendJson(text, *item, depth + 1);
    }
    text += "\n" + std::string(depth * 2, ' ') + (value.is_object() ? "}" : "]");
}

// How many calls the framework's service of that type let go to keep its last ones; 0
// when no such service is registered.
template <class Service>
std::size_t DroppedServiceCalls(const QarnUnified::sim::SimServiceFactory& framework, const char* typeName) {
    // The cast also gives null when the service registered under that name is of another type, so
    // that case counts as 0 too.
    const auto service = std::dynamic_pointer_cast<Service>(framework.registered(typeName));
    return service ? service->droppedCalls() : 0;
}

std::size_t DroppedTelemetryEvents(const QarnUnified::sim::SimServiceFactory& framework) {
    // Telemetry needs its own function because its count lies in the journal that sent() returns,
    // not in a droppedCalls() of the service.
    const auto telemetry = std::dynamic_pointer_cast<QarnUnified::sim::SimTelemetryService>(
        framework.registered(QarnUnified::TelemetryService::TypeName));
    return telemetry ? telemetry->sent().dropped() : 0;
}

// How many entries each journal let go to keep its last ones.
nlohmann::ordered_json DroppedEntries(const host::sim::SimHost& host,
                                      const QarnUnified::sim::SimServiceFactory& framework) {
    using namespace QarnUnified;
    // Each number comes from the journal's own counter. A value above 0 means that the journal no
    // longer reaches back to its first entry.
    return {
        {"hostEvents", host.firedEvents().dropped()},
        {"hostCalls", host.calls().dropped()},
        {"log", host.logLines().dropped()},
        {"desktopCalls", win32::sim::droppedJournalEntries()},
        {"utilityCalls", pluginutils::sim::droppedJournalEntries()},
        {"subscriptions", sim::droppedSubscriptionJournalEntries()},
        {"frameworkCalls", DroppedServiceCalls<sim::SimSystemService>(framework, SystemService::TypeName)},
        {"loggerCalls", DroppedServiceCalls<sim::SimLoggerService>(framework, LoggerService::TypeName)},
        {"telephonyCalls",
         DroppedServiceCalls<sim::SimTelephonyService>(framework, TelephonyService::TypeName)},
        {"presenceCalls", DroppedServiceCalls<sim::SimPresenceService>(framework, PresenceService::TypeName)},
        {"serviceRequests", framework.droppedRequests()},
        {"direct2dCalls", OQ::sim::droppedDirect2dCalls()},
        {"frameChanges", OQ::sim::droppedFrameChanges()},
        {"taskbarCalls", com::sim::droppedTaskbarJournalLines()},
        {"popupMenus", win32::sim::droppedShownPopupMenus()},
        {"ownerDrawnMenus", pluginutils::sim::droppedShownOwnerDrawnMenus()},
        {"flashes", win32::sim::droppedFlashRequests()},
        {"shellExecutions", win32::sim::droppedShellExecutions()},
        {"registryOpenings", win32::sim::droppedRegistryOpenings()},
        {"commandRuns", pluginutils::sim::droppedCommandRuns()},
        {"textProcessorCalls", sim::droppedTextProcessorCalls()},
        {"telemetryEvents", DroppedTelemetryEvents(framework)},
        {"skinLoads", OQ::sim::droppedSkinLoads()},
        {"announcements", OQ::sim::droppedAnnouncements()},
        {"desktopMessageBoxes", win32::sim::droppedMessageBoxes()},
        {"sentInputs", win32::sim::droppedSentInputs()},
        {"networkRequests", qarn::netutils::sim::droppedExecutedRequests()},
        {"networkQueries", quelvoutils::sim::droppedNetworkConnectionQueries()},
        {"poolSleeps", PlekCoreUtils::sim::droppedPoolSleeps()},
    };
}

}  // namespace

std::string DumpText(const nlohmann::ordered_json& dump) {
    std::string text;
    // Depth 0 puts the outermost brackets at the left edge; the text ends without a line break.
    AppendJson(text, dump, 0);
    return text;
}

nlohmann::ordered_json DumpDesktop(const DesktopState& state) {
    // `host` and `framework` are dereferenced without a test, so both must be set before a dump,
    // although DesktopState starts them as null.
    const host::sim::SimHost& host = *state.host;
    return {
        {"plugin", {{"loaded", state.pluginLoaded}}},
        {"hubWindow", HubWindow()},
        {"windows", Windows()},
        {"notificationIcon", NotificationIconDump()},
        {"taskbarButton", TaskbarButtonDump()},
        {"presence", PresenceDump(state.presence)},
        {"hotKeys", nlohmann::ordered_json::array()},
        {"hostEvents", LastOf(host.firedEvents(), [](const std::wstring& name) { return Utf8(name); })},
        {"hostCommands", Commands()},
        {"hostCalls", LastOf(host.calls(), [](const host::sim::HostCall& call) { return call.text(); })},
        {"messageBoxes", MessageBoxes(host)},
        {"log", LastOf(host.logLines(), [](const host::sim::LogLine& line) { return line.readable(); })},
        {"configuration", Configuration(*state.framework)},
        {"automation", Automation(state.automationMode)},
        {"dropped", DroppedEntries(host, *state.framework)},
    };
}
