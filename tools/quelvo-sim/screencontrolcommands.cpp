#include "screencontrolcommands.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/sim.h"
#include "win32/messages.h"

namespace {

// The hub window's layout template and the frame in which the sign-in screens are shown.
constexpr UINT kHubTemplate = 20001;
constexpr UINT kSignInFrame = 20104;

constexpr const wchar_t* kPasswordEditClass = L"passwordedit";
constexpr const wchar_t* kEditClass = L"edit";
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
    const HVEXAWND screen = ShownScreenWindow();
    if (screen == nullptr) {
        problem = "no sign-in screen is shown";
        return nullptr;
    }
    const HVEXAWND control = vexaGetDlgItem(screen, *id);
    if (control == nullptr) {
        problem = "the shown screen has no control " + text;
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

std::string ControlLine(const OQ::sim::ElementSnapshot& element, bool visible) {
    const UINT id = element.id != 0 ? element.id : element.number;
    std::string line = "  " + std::to_string(id) + " " + PlekCoreUtils::toString(element.className) + " ";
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

// The element is visible, and so is each window around it that the list holds; the
// windows around the list's first are as `shownAround` says.
bool VisibleAmong(const std::vector<OQ::sim::ElementSnapshot>& elements, std::size_t index,
                  bool shownAround) {
    std::size_t current = index;
    for (std::size_t step = 0; step <= elements.size(); ++step) {
        if (!elements[current].visible) {
            return false;
        }
        const HVEXAWND parent = elements[current].parent;
        const auto around = std::find_if(elements.begin(), elements.end(), [parent](const auto& element) {
            return parent != nullptr && element.handle == parent;
        });
        if (around == elements.end()) {
            return shownAround;
        }
        current = static_cast<std::size_t>(around - elements.begin());
    }
    return false;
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

std::vector<std::string> ScreenControlLines(const std::vector<OQ::sim::ElementSnapshot>& elements,
                                            bool screenShown) {
    std::vector<std::string> lines;
    for (std::size_t index = 1; index < elements.size(); ++index) {
        if (elements[index].className != kHolderClass) {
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
    for (HVEXAWND around = window; around != nullptr; around = vexaGetParent(around)) {
        if ((vexaGetStyle(around) & WS_VISIBLE) == 0) {
            return false;
        }
    }
    return window != nullptr;
}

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
