/*
 * Shows, clicks or types into one element of the hub window, named by its number. HubElement
 * checks the action and its argument count, finds the element through FindElement and reports
 * either what it did or why it could not. IsPasswordElement uses the same lookup, so it judges the
 * very element that typing would reach.
 */
#include "elementcommands.h"

#include <cstdint>
#include <optional>

#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "plekcoreutils/stringutils.h"
#include "simulatedclient.h"
#include "wholenumber.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
constexpr const char* kUsage = "usage: element show|click ID | element type ID TEXT";
constexpr const wchar_t* kPasswordEditClass = L"passwordedit";

std::string Quoted(const std::wstring& text) { return "\"" + PlekCoreUtils::toString(text) + "\""; }

// The hint and the check mark appear only when there is one, while the shown and enabled states
// are always written.
std::string Line(const OQ::sim::ElementSnapshot& element) {
    std::string line = std::to_string(element.number) + " " + PlekCoreUtils::toString(element.className) +
                       " " + Quoted(element.text);
    if (!element.hint.empty()) {
        line += " hint " + Quoted(element.hint);
    }
    line += element.visible ? " shown" : " hidden";
    line += element.enabled ? " enabled" : " disabled";
    if (element.check != 0) {
        line += " checked";
    }
    return line;
}

// The hub window's element of that id or number, with what is wrong in `problem`.
HVEXAWND FindElement(const std::string& text, std::string& problem) {
    const HVEXAWND hub = OQ::sim::findDialog(kHubWindowTemplate);
    if (hub == nullptr) {
        problem = "there is no hub window (load and init first)";
        return nullptr;
    }
    const std::optional<std::int64_t> id = WholeNumber<std::int64_t>(text);
    // The range is checked before the cast to int; otherwise 4294967297 could be cut down to 1 and
    // name another element.
    const HVEXAWND element =
        id && *id > 0 && *id <= INT32_MAX ? vexaGetDlgItem(hub, static_cast<int>(*id)) : nullptr;
    if (element == nullptr) {
        problem = "the hub window has no element " + text;
    }
    return element;
}

}  // namespace

// An element that cannot be found counts as no password edit, and the reason is dropped.
bool IsPasswordElement(const std::string& id) {
    std::string problem;
    const HVEXAWND element = FindElement(id, problem);
    return element != nullptr && OQ::sim::elements(element).at(0).className == kPasswordEditClass;
}

std::string HubElement(const std::vector<std::string>& arguments, std::ostream& out) {
    const std::string& action = arguments[0];
    const bool typing = action == "type";
    // The count includes the action itself: three for `type`, two for the others.
    if ((action != "show" && action != "click" && !typing) || arguments.size() != (typing ? 3U : 2U)) {
        return kUsage;
    }
    std::string problem;
    const HVEXAWND element = FindElement(arguments[1], problem);
    if (element == nullptr) {
        return problem;
    }
    if (action == "show") {
        out << Line(OQ::sim::elements(element).at(0)) << "\n";
        return {};
    }
    if (typing) {
        // The simulation refuses an element that the user could not type into, and that refusal
        // becomes the command's failure.
        if (!OQ::sim::typeText(element, PlekCoreUtils::toWideString(arguments[2]))) {
            return "element " + arguments[1] + " takes no typing (no edit, hidden or disabled)";
        }
        out << "typed into " << arguments[1] << "\n";
        return {};
    }
    if (!OQ::sim::click(element)) {
        return "element " + arguments[1] + " cannot be clicked (hidden or disabled)";
    }
    out << "clicked " << arguments[1] << "\n";
    return {};
}

// Two or three arguments are let through here; HubElement settles which count suits the action.
void SimulatedClient::defineElementCommands() {
    m_commands["element"] = {"element show|click ID | element type ID TEXT",
                             "the user sees, clicks or types into an element of the hub window", 2, 3,
                             [this](const auto& args) {
                                 return answered(HubElement(args, m_streams.transcript));
                             }};
}
