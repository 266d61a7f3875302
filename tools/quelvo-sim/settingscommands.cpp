#include "settingscommands.h"

#include "oq/sim.h"
#include "plekcoreutils/stringutils.h"
#include "win32/messages.h"

namespace {

constexpr UINT kDialog = 20280;
constexpr UINT kAccountContainer = 20557;
constexpr UINT kServersContainer = 20563;
constexpr UINT kDefaultServers = 20691;
constexpr UINT kListedServers = 20692;
constexpr UINT kRowsContainer = 20566;
constexpr UINT kRowLabel = 20567;
constexpr UINT kAddressEdit = 20568;
constexpr UINT kSave = 20308;

std::string Text(HVEXAWND window) { return PlekCoreUtils::toString(vexaGetWindowText(window)); }

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// A control is disabled when it or a window around it is.
bool IsDisabled(HVEXAWND window) {
    for (HVEXAWND around = window; around != nullptr; around = vexaGetParent(around)) {
        if ((vexaGetStyle(around) & WS_DISABLED) != 0) {
            return true;
        }
    }
    return false;
}

std::string DisabledMark(HVEXAWND window) { return IsDisabled(window) ? " disabled" : ""; }

std::string RadioLine(const std::string& kind, HVEXAWND radio) {
    const bool checked = vexaSendMessage(radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return kind + (checked ? " (x) " : " ( ) ") + Text(radio) + DisabledMark(radio);
}

std::vector<HVEXAWND> Children(HVEXAWND window) {
    std::vector<HVEXAWND> children;
    for (HVEXAWND child = vexaGetWindow(window, VEXAGW_CHILD); child != nullptr;
         child = vexaGetWindow(child, VEXAGW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

HVEXAWND ShownScreen(HVEXAWND dialog) {
    for (HVEXAWND screen : Children(vexaGetDlgItem(dialog, kServersContainer))) {
        if ((vexaGetStyle(screen) & WS_VISIBLE) != 0) {
            return screen;
        }
    }
    return nullptr;
}

void AddScreenLines(HVEXAWND screen, std::vector<std::string>& lines) {
    lines.push_back(RadioLine("servers", vexaGetDlgItem(screen, kDefaultServers)));
    lines.push_back(RadioLine("servers", vexaGetDlgItem(screen, kListedServers)));
    for (HVEXAWND row : Children(vexaGetDlgItem(screen, kRowsContainer))) {
        HVEXAWND edit = vexaGetDlgItem(row, kAddressEdit);
        lines.push_back("row " + Quoted(Text(vexaGetDlgItem(row, kRowLabel))) + " " + Quoted(Text(edit)) +
                        DisabledMark(edit));
    }
}

}  // namespace

std::vector<std::string> ManualSettingsLines(HVEXAWND dialog) {
    if (dialog == nullptr) {
        return {};
    }
    std::vector<std::string> lines = {"dialog " + Quoted(Text(dialog))};
    for (HVEXAWND radio : Children(vexaGetDlgItem(dialog, kAccountContainer))) {
        lines.push_back(RadioLine("account", radio));
    }
    if (HVEXAWND screen = ShownScreen(dialog)) {
        AddScreenLines(screen, lines);
    }
    lines.push_back(IsDisabled(vexaGetDlgItem(dialog, kSave)) ? "save disabled" : "save enabled");
    return lines;
}

void PrintManualSettings(std::ostream& out) {
    const std::vector<std::string> lines = ManualSettingsLines(OQ::sim::findDialog(kDialog));
    if (lines.empty()) {
        out << "the advanced settings dialog is not open\n";
    }
    for (const std::string& line : lines) {
        out << line << "\n";
    }
}
