#include "screencontrolcommands.h"

#include <charconv>
#include <optional>

#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/sim.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

// The hub window's layout template and the frame in which the sign-in screens are shown.
constexpr UINT kHubTemplate = 20001;
constexpr UINT kSignInFrame = 20104;

// The plug-in's dialogs: proxy credentials, change password, about.
constexpr UINT kDialogTemplates[] = {21883, 20334, 20257};

constexpr const wchar_t* kPasswordEditClass = L"passwordedit";
constexpr const wchar_t* kHolderClass = L"window";

std::optional<UINT> ControlId(const std::string& text) {
    UINT id = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (failure != std::errc() || end != text.data() + text.size() || text.empty() || id == 0) {
        return std::nullopt;
    }
    return id;
}

// The control of a command on the shown screen, or what is wrong.
HVEXAWND FindScreenControl(const std::string& text, std::string& problem) {
    const std::optional<UINT> id = ControlId(text);
    if (!id) {
        problem = "a control is named by its id, a whole number above 0";
        return nullptr;
    }
    const HVEXAWND dialog = ShownDialogWindow();
    const HVEXAWND screen = dialog != nullptr ? dialog : ShownScreenWindow();
    if (screen == nullptr) {
        problem = "no dialog or sign-in screen is shown";
        return nullptr;
    }
    const HVEXAWND control = vexaGetDlgItem(screen, *id);
    if (control == nullptr) {
        problem = std::string(dialog != nullptr ? "the shown dialog" : "the shown screen") +
                  " has no control " + text;
        return nullptr;
    }
    // In a dialog the user's pointer brings the keyboard focus to the control first: the
    // field the focus leaves is told so.
    if (dialog != nullptr) {
        OQ::CVexaApp::GetCurrentSession()->SetFocus(control);
    }
    return control;
}

std::string ControlLine(const OQ::sim::ElementSnapshot& element) {
    const UINT id = element.id != 0 ? element.id : element.number;
    std::string line = "  " + std::to_string(id) + " " + PlekCoreUtils::toString(element.className) + " ";
    if (element.className == kPasswordEditClass) {
        line += "length " + std::to_string(element.text.size());
    } else {
        line += "\"" + PlekCoreUtils::toString(element.text) + "\"";
    }
    line += element.enabled ? " enabled" : " disabled";
    line += element.visible ? " visible" : " hidden";
    return line;
}

}  // namespace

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

HVEXAWND ShownDialogWindow() {
    for (const UINT number : kDialogTemplates) {
        const HVEXAWND dialog = OQ::sim::findDialog(number);
        if (dialog != nullptr && IsWindowVisible(vexaGetHWND(dialog)) != FALSE) {
            return dialog;
        }
    }
    return nullptr;
}

std::vector<std::string> ScreenControlLines(const std::vector<OQ::sim::ElementSnapshot>& elements) {
    std::vector<std::string> lines;
    for (std::size_t index = 1; index < elements.size(); ++index) {
        if (elements[index].className != kHolderClass) {
            lines.push_back(ControlLine(elements[index]));
        }
    }
    return lines;
}

std::string TypeIntoScreenControl(const std::string& id, const std::string& text, std::ostream& out) {
    std::string problem;
    const HVEXAWND control = FindScreenControl(id, problem);
    if (control == nullptr) {
        return problem;
    }
    const std::wstring typed = PlekCoreUtils::toWideString(text);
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
    if (!OQ::sim::click(control)) {
        return "control " + id + " cannot be clicked (hidden or disabled)";
    }
    out << "clicked " << id << "\n";
    return std::string();
}

std::string RelayCommandLine(const std::string& line, std::ostream& out) {
    quelvoutils::sim::relayCommandLine(line);
    out << "command line relayed (" << line.size() << " characters)\n";
    return std::string();
}
