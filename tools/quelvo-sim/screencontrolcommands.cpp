/*
 * Finds the window that the user's input would reach, then the named control in it, and types,
 * clicks or describes. TypeIntoScreenControl(), ClickScreenControl() and IsPasswordEdit() share
 * FindScreenControl(), so they agree on the target and on the wording of problems. Nothing is
 * remembered between commands: the window is looked up afresh each time, because a click may have
 * changed what is shown.
 */
#include "screencontrolcommands.h"

#include <algorithm>

#include "controlnames.h"
#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/sim.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

// The hub window's layout template and the frame in which the sign-in screens are shown.
constexpr UINT kHubTemplate = 20001;
constexpr UINT kSignInFrame = 20104;
constexpr UINT kAdvancedSettingsDialog = 20280;
// The plug-in's dialogs: proxy credentials, change password, about.
constexpr UINT kDialogTemplates[] = {21883, 20334, 20257};

constexpr const wchar_t* kPasswordEditClass = L"passwordedit";
constexpr const wchar_t* kEditClass = L"edit";
constexpr const wchar_t* kHolderClass = L"window";

// The advanced settings dialog runs modally over the sign-in screen: while it is open
// the user's typing and clicks go to it; else they go to the plug-in's dialog shown now.
HVEXAWND TargetWindow(std::string& where) {
    // The order matters: the sign-in screen may still be shown beneath an open dialog, so it is
    // tried last.
    if (const HVEXAWND dialog = OQ::sim::findDialog(kAdvancedSettingsDialog)) {
        where = "the advanced settings dialog";
        return dialog;
    }
    if (const HVEXAWND dialog = ShownDialogWindow()) {
        where = "the shown dialog";
        return dialog;
    }
    where = "the shown screen";
    return ShownScreenWindow();
}

// The control of a command on the shown screen or the open dialog, or what is wrong.
HVEXAWND FindScreenControl(const std::string& text, std::string& problem) {
    std::string where;
    const HVEXAWND window = TargetWindow(where);
    if (window == nullptr) {
        problem = "no dialog or sign-in screen is shown";
        return nullptr;
    }
    const HVEXAWND control = FindNamedControl(window, text, problem);
    // A problem that FindNamedControl() has already described is kept; the general text is only
    // for a search that failed without one.
    if (control == nullptr && problem.empty()) {
        problem = where + " has no control " + text;
    }
    // In the plug-in's dialogs the user's pointer brings the keyboard focus to the
    // control first: the field the focus leaves is told so.
    if (control != nullptr && window == ShownDialogWindow()) {
        OQ::CVexaApp::GetCurrentSession()->SetFocus(control);
    }
    return control;
}

struct NamedScreen {
    UINT layoutTemplate;
    const char* name;
};
constexpr NamedScreen kScreens[] = {
    {20016, "user name and password"}, {20538, "e-mail address"}, {27001, "check your e-mail"},
    {20794, "network wait"},           {22180, "progress"},       {20772, "single sign-on"},
};

// For a password edit only the number of characters leaves this function, never the text. The hint
// is added for both kinds of edit, and only when there is one.
std::string ControlLine(const OQ::sim::ElementSnapshot& element, bool visible) {
    std::string line =
        "  " + std::to_string(ControlIdOf(element)) + " " + PlekCoreUtils::toString(element.className) + " ";
    if (element.className == kPasswordEditClass) {
        line += "length " + std::to_string(element.text.size());
    } else {
        line += "\"" + PlekCoreUtils::toString(element.text) + "\"";
    }
    const bool edit = element.className == kPasswordEditClass || element.className == kEditClass;
    if (edit && !element.hint.empty()) {
        line += " hint \"" + PlekCoreUtils::toString(element.hint) + "\"";
    }
    line += element.enabled ? " enabled" : " disabled";
    line += visible ? " visible" : " hidden";
    return line;
}

}  // namespace

// Only the child's own WS_VISIBLE bit is tested, so a screen is found even while the hub window
// around it is hidden. IsShownOnTheDesktop() answers for the windows around it.
HVEXAWND ShownScreenWindow() {
    const HVEXAWND hub = OQ::sim::findDialog(kHubTemplate);
    const HVEXAWND frame = hub != nullptr ? vexaGetDlgItem(hub, kSignInFrame) : nullptr;
    if (frame == nullptr) {
        return nullptr;
    }
    for (HVEXAWND child = vexaGetWindow(frame, VEXAGW_CHILD); child != nullptr;
         child = vexaGetWindow(child, VEXAGW_HWNDNEXT)) {
        if ((vexaGetStyle(child) & WS_VISIBLE) != 0) {
            return child;
        }
    }
    return nullptr;
}

// Unlike the search for the screen, IsWindowVisible also takes the parent windows into account, so
// a dialog that exists but is hidden is passed over and the next template is tried.
HVEXAWND ShownDialogWindow() {
    for (const UINT number : kDialogTemplates) {
        const HVEXAWND dialog = OQ::sim::findDialog(number);
        if (dialog != nullptr && IsWindowVisible(vexaGetHWND(dialog)) != FALSE) {
            return dialog;
        }
    }
    return nullptr;
}

std::vector<std::string> ScreenControlLines(const std::vector<OQ::sim::ElementSnapshot>& elements,
                                            bool screenShown) {
    std::vector<std::string> lines;
    // Element 0 is the screen's own window, so the list starts at 1. An empty or single-element
    // snapshot gives no lines.
    for (std::size_t index = 1; index < elements.size(); ++index) {
        if (elements[index].className != kHolderClass) {
            // The index must be the one in the full snapshot, holders included, because
            // VisibleAmong() works on the whole list.
            lines.push_back(ControlLine(elements[index], VisibleAmong(elements, index, screenShown)));
        }
    }
    return lines;
}

std::string ScreenName(UINT layoutTemplate) {
    for (const NamedScreen& screen : kScreens) {
        if (screen.layoutTemplate == layoutTemplate) {
            return screen.name;
        }
    }
    return {};
}

bool IsShownOnTheDesktop(HVEXAWND window) {
    // One hidden window on the way up is enough for false. For null the loop does not run, and the
    // return below gives false as well.
    for (HVEXAWND around = window; around != nullptr; around = vexaGetParent(around)) {
        if ((vexaGetStyle(around) & WS_VISIBLE) == 0) {
            return false;
        }
    }
    return window != nullptr;
}

// An id that is not found gives false and its problem text is dropped. As the lookup is the one
// used for typing, it also moves the keyboard focus when the control is in one of the plug-in's
// dialogs.
bool IsPasswordEdit(const std::string& id) {
    std::string problem;
    const HVEXAWND control = FindScreenControl(id, problem);
    return control != nullptr && OQ::sim::elements(control).at(0).className == kPasswordEditClass;
}

std::string TypeIntoScreenControl(const std::string& id, const std::string& text, std::ostream& out) {
    std::string problem;
    const HVEXAWND control = FindScreenControl(id, problem);
    if (control == nullptr) {
        return problem;
    }
    // The count printed below is of wide characters, not of UTF-8 bytes: "é" is two bytes in
    // `text` but counts as one.
    const std::wstring typed = PlekCoreUtils::toWideString(text);
    // A control can be found and still refuse the input, so this is a different error from an
    // unknown id; nothing is written to `out` then.
    if (!OQ::sim::typeText(control, typed)) {
        return "control " + id + " takes no typing (no edit, or hidden or disabled)";
    }
    out << "typed " << typed.size() << " characters into " << id << "\n";
    return std::string();
}

std::string ClickScreenControl(const std::string& id, std::ostream& out) {
    std::string problem;
    const HVEXAWND control = FindScreenControl(id, problem);
    if (control == nullptr) {
        return problem;
    }
    // As with typing, finding the control does not mean that it accepts the click.
    if (!OQ::sim::click(control)) {
        return "control " + id + " cannot be clicked (hidden or disabled)";
    }
    out << "clicked " << id << "\n";
    return std::string();
}

// Needs no shown window and has no error to return. The output gives the line's length in bytes,
// not its content.
std::string RelayCommandLine(const std::string& line, std::ostream& out) {
    quelvoutils::sim::relayCommandLine(line);
    out << "command line relayed (" << line.size() << " characters)\n";
    return std::string();
}
