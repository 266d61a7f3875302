/*
 * Makes the host's status-bar calls on the plug-in and describes the hub screen as JSON. For a
 * `status` command, HubStatusBar splits off the verb and the pane id, fetches the status-bar
 * interface and leaves the remaining words to the code for that verb. HubScreenDump is independent
 * of this path: it reads the simulated windows and the record of commands run by name, and takes
 * no plug-in pointer.
 */
#include "hubscreencommands.h"

#include <cstdint>
#include <optional>

#include "com/bstr.h"
#include "com/comptr.h"
#include "host/quelvostatusbar.h"
#include "hresultnames.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/sim.h"
#include "simulatedclient.h"
#include "wholenumber.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
constexpr int kHubScreen = 20115;
constexpr const char* kUsage =
    "usage: status add ID left|right PRIORITY | status text ID PRIORITY [TEXT] [spinner] | status remove ID";
constexpr const char* kNoStatusBar = "the plug-in serves no IQuelvoStatusbar (load or init first)";

std::string Utf8(const std::wstring& text) { return PlekCoreUtils::toString(text); }

// Numbers below 0 or above 4294967295 give nothing, so a mistyped id cannot wrap round to another
// pane's.
std::optional<DWORD> Id(const std::string& text) {
    const std::optional<std::int64_t> number = WholeNumber<std::int64_t>(text);
    if (!number || *number < 0 || *number > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<DWORD>(*number);
}

std::optional<INT> Priority(const std::string& text) {
    const std::optional<std::int64_t> number = WholeNumber<std::int64_t>(text);
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<INT>(*number);
}

using StatusBar = com::ComPtr<IQuelvoStatusbar>;

std::string AddPane(const StatusBar& statusBar, DWORD hubId, DWORD paneId,
                    const std::vector<std::string>& words, std::ostream& out) {
    // The words are `add`, the id, the side and the priority. With any other count the priority
    // stays empty, and the test below returns before it reads words[2].
    const std::optional<INT> priority = words.size() == 4 ? Priority(words[3]) : std::nullopt;
    if (!priority || (words[2] != "left" && words[2] != "right")) {
        return kUsage;
    }
    const bool right = words[2] == "right";
    // The interface's field is unsigned, so a priority of -1 travels as 4294967295; the transcript
    // prints the signed number as typed.
    const HRESULT result =
        statusBar->addStatusBarItem(hubId, paneId, 0, right, static_cast<DWORD>(*priority));
    out << "IQuelvoStatusbar::addStatusBarItem(" << paneId << ", " << words[2] << ", " << *priority
        << "): " << HResultName(result) << "\n";
    return {};
}

// The text is the rest of the line after the priority; a last word "spinner" is no text.
std::string SetStatusText(const StatusBar& statusBar, DWORD hubId, DWORD paneId, const std::string& rest,
                          std::ostream& out) {
    // Splits off the priority only and keeps the rest as one text with its inner spaces: "5 In a
    // call spinner" gives "5" and "In a call spinner".
    std::vector<std::string> words = SplitCommandLine(rest, 1);
    const std::optional<INT> priority = Priority(words[0]);
    if (!priority) {
        return kUsage;
    }
    std::string text = words.size() > 1 ? words[1] : std::string();
    // The space belongs to the ending, so a text such as "myspinner" is kept whole and shows no
    // spinner.
    const bool spinner = text == "spinner" || text.ends_with(" spinner");
    if (spinner) {
        // Cuts the word together with the space before it: "Busy spinner" has 12 characters, less
        // 8 leaves "Busy". The word on its own has no such space and is emptied instead.
        text.resize(text == "spinner" ? 0 : text.size() - std::string(" spinner").size());
    }
    const com::Bstr wide(std::wstring_view(PlekCoreUtils::toWideString(text)));
    const HRESULT result =
        statusBar->addStatusBarStatusItem(hubId, paneId, static_cast<DWORD>(*priority), wide.Get(), spinner);
    out << "IQuelvoStatusbar::addStatusBarStatusItem(" << paneId << ", " << *priority << ", \"" << text
        << "\", " << (spinner ? "spinner" : "no spinner") << "): " << HResultName(result) << "\n";
    return {};
}

nlohmann::ordered_json Elements(HVEXAWND hubScreen) {
    // Made an array explicitly, since a default JSON value is null and a screen without elements
    // would then not be dumped as an empty list.
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(hubScreen)) {
        elements.push_back({
            {"number", element.number},
            {"id", element.id},
            {"class", Utf8(element.className)},
            {"text", Utf8(element.text)},
            {"visible", element.visible},
            {"rect", {element.rect.left, element.rect.top, element.rect.right, element.rect.bottom}},
        });
    }
    return elements;
}

nlohmann::ordered_json CommandRuns() {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const pluginutils::sim::CommandRun& run : pluginutils::sim::commandRuns()) {
        // Starts as an object for the same reason: a run without text arguments is dumped as {}
        // and not as null.
        nlohmann::ordered_json texts = nlohmann::ordered_json::object();
        for (const auto& [name, value] : run.textArguments) {
            texts[Utf8(name)] = Utf8(value);
        }
        nlohmann::ordered_json numbers = nlohmann::ordered_json::object();
        for (const auto& [name, value] : run.numberArguments) {
            numbers[Utf8(name)] = value;
        }
        runs.push_back({{"name", run.name},
                        {"ran", run.ran},
                        {"flag", run.contextFlag},
                        {"texts", texts},
                        {"numbers", numbers}});
    }
    return runs;
}

}  // namespace

std::string HubStatusBar(IUnknown* plugin, const host::sim::SimHost& host, const std::string& arguments,
                         std::ostream& out) {
    // At most two words are split off, which leaves the third piece whole for SetStatusText: "text
    // 7 5 Hello there" gives "text", "7" and "5 Hello there".
    const std::vector<std::string> head = SplitCommandLine(arguments, 2);
    const std::optional<DWORD> paneId = head.size() > 1 ? Id(head[1]) : std::nullopt;
    // The id is tested first, so head[0] is read only when there are at least two pieces.
    if (!paneId || (head[0] != "add" && head[0] != "text" && head[0] != "remove")) {
        return kUsage;
    }
    StatusBar statusBar;
    if (plugin != nullptr) {
        // The result is not looked at, because the pointer itself tells: it is still null when the
        // plug-in does not serve the interface.
        plugin->QueryInterface(IQuelvoStatusbar::iid, statusBar.ReleaseAndGetVoidAddressOf());
    }
    if (!statusBar) {
        return kNoStatusBar;
    }
    const DWORD hubId = host.registeredHubId();
    if (head[0] == "add") {
        // Splits the line again without a limit, because AddPane needs the side and the priority
        // as separate words.
        return AddPane(statusBar, hubId, *paneId, SplitCommandLine(arguments, 0), out);
    }
    if (head[0] == "text") {
        return head.size() == 3 ? SetStatusText(statusBar, hubId, *paneId, head[2], out) : kUsage;
    }
    // A third piece means extra words after the id; the removal is refused rather than run with
    // them ignored.
    if (head.size() != 2) {
        return kUsage;
    }
    out << "IQuelvoStatusbar::removeStatusBarItem(" << *paneId
        << "): " << HResultName(statusBar->removeStatusBarItem(hubId, *paneId)) << "\n";
    return {};
}

nlohmann::ordered_json HubScreenDump() {
    const HVEXAWND hubWindow = OQ::sim::findDialog(kHubWindowTemplate);
    const HVEXAWND hubScreen = hubWindow != nullptr ? vexaGetDlgItem(hubWindow, kHubScreen) : nullptr;
    if (hubScreen == nullptr) {
        // Becomes JSON null, which sets "no hub screen" apart from a screen whose element list is
        // empty.
        return nullptr;
    }
    return {{"elements", Elements(hubScreen)}, {"commandRuns", CommandRuns()}};
}

void SimulatedClient::defineHubScreenCommands() {
    // Entered with exactly one argument, the unsplit rest of the line, so that a status text keeps
    // its spaces.
    m_commands["status"] = {
        "status add ID left|right PRIORITY | status text ID PRIORITY [TEXT] [spinner] | "
        "status remove ID",
        "the host's status-bar calls: a pane, a status pane's text, a removal", 1, 1,
        [this](const auto& args) {
            return answered(HubStatusBar(m_plugin, m_host, args[0], m_streams.transcript));
        }};
}
