/*
 * Turns the open advanced settings dialog into lines of text, read afresh from its windows at each
 * call. ManualSettingsLines() builds the list in a fixed order: title, account choices, the shown
 * servers screen, then save and cancel. Controls are named through ControlName(), so a printed
 * name can be used in a later command.
 */
#include "settingscommands.h"

#include "controlnames.h"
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
constexpr UINT kCancel = 20309;

std::string Text(HVEXAWND window) { return PlekCoreUtils::toString(vexaGetWindowText(window)); }

// Quotes and backslashes get a backslash in front, so the end of a text stays recognizable: a"b is
// printed as "a\"b".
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
    // The windows around count because a control inside a disabled container need not carry
    // WS_DISABLED itself.
    for (HVEXAWND around = window; around != nullptr; around = vexaGetParent(around)) {
        if ((vexaGetStyle(around) & WS_DISABLED) != 0) {
            return true;
        }
    }
    return false;
}

std::string DisabledMark(HVEXAWND window) { return IsDisabled(window) ? " disabled" : ""; }

// The row's kind and the control's name as `click` and `type` take it.
std::string Head(const std::string& kind, HVEXAWND dialog, HVEXAWND control) {
    return kind + " " + ControlName(dialog, control);
}

// The state is asked of the button by message. A chosen, disabled button gives its kind and name,
// then "(x)", its text and " disabled".
std::string RadioLine(const std::string& kind, HVEXAWND dialog, HVEXAWND radio) {
    const bool checked = vexaSendMessage(radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return Head(kind, dialog, radio) + (checked ? " (x) " : " ( ) ") + Text(radio) + DisabledMark(radio);
}

std::vector<HVEXAWND> Children(HVEXAWND window) {
    std::vector<HVEXAWND> children;
    for (HVEXAWND child = vexaGetWindow(window, VEXAGW_CHILD); child != nullptr;
         child = vexaGetWindow(child, VEXAGW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

// The servers container may hold several screens; the first with its own WS_VISIBLE bit set is
// taken, and null means none is.
HVEXAWND ShownScreen(HVEXAWND dialog) {
    for (HVEXAWND screen : Children(vexaGetDlgItem(dialog, kServersContainer))) {
        if ((vexaGetStyle(screen) & WS_VISIBLE) != 0) {
            return screen;
        }
    }
    return nullptr;
}

void AddScreenLines(HVEXAWND dialog, HVEXAWND screen, std::vector<std::string>& lines) {
    lines.push_back(RadioLine("servers", dialog, vexaGetDlgItem(screen, kDefaultServers)));
    lines.push_back(RadioLine("servers", dialog, vexaGetDlgItem(screen, kListedServers)));
    // The rows share the same control ids, so label and edit must be looked up within their row,
    // not from the dialog.
    for (HVEXAWND row : Children(vexaGetDlgItem(screen, kRowsContainer))) {
        HVEXAWND edit = vexaGetDlgItem(row, kAddressEdit);
        lines.push_back(Head("row", dialog, edit) + " " + Quoted(Text(vexaGetDlgItem(row, kRowLabel))) + " " +
                        Quoted(Text(edit)) + DisabledMark(edit));
    }
}

}  // namespace

std::vector<std::string> ManualSettingsLines(HVEXAWND dialog) {
    if (dialog == nullptr) {
        return {};
    }
    // The title line is there for every open dialog, so an empty result can only mean that there
    // is no dialog; PrintManualSettings() relies on this.
    std::vector<std::string> lines = {"dialog " + Quoted(Text(dialog))};
    for (HVEXAWND radio : Children(vexaGetDlgItem(dialog, kAccountContainer))) {
        lines.push_back(RadioLine("account", dialog, radio));
    }
    // Without a shown screen the servers lines are left out, while save and cancel still follow.
    if (HVEXAWND screen = ShownScreen(dialog)) {
        AddScreenLines(dialog, screen, lines);
    }
    const HVEXAWND save = vexaGetDlgItem(dialog, kSave);
    lines.push_back(Head("save", dialog, save) + (IsDisabled(save) ? " disabled" : " enabled"));
    lines.push_back(Head("cancel", dialog, vexaGetDlgItem(dialog, kCancel)));
    return lines;
}

void PrintManualSettings(std::ostream& out) {
    const std::vector<std::string> lines = ManualSettingsLines(OQ::sim::findDialog(kDialog));
    if (lines.empty()) {
        out << "the advanced settings dialog is not open\n";
    }
    // With no dialog the list is empty, so nothing follows the message above.
    for (const std::string& line : lines) {
        out << line << "\n";
    }
}
