/*
 * Turns one automation command text into a posted window message. Execute parses the text,
 * FindTarget walks the path to a window, the target's style bits decide whether Act may run, and
 * Act posts the message that belongs to the command's kind. Commands refused before the search go
 * to the host log only, while problems with a target are queued for the test driver through
 * Report. The two Log methods work in the other direction: they describe a user's action as a
 * record, which Trace logs and, in automation mode, also queues for the automation client.
 */
#include "hubwindow/automation/hubautomation.h"

#include "common/automationtrace.h"
#include "common/hostlog.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/automationtextqueue.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/stringutils.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr UINT kKeyboardMessage = 0x8BBC;
constexpr UINT kHeadsetCommandMessage = 0x86AB;

bool Matches(HVEXAWND window, const AutomationPathElement& element) {
    // The id is compared as decimal text, so an element written "022331" does not match control
    // 22331.
    if (std::to_wstring(vexaGetDlgCtrlID(window)) != element.id) {
        return false;
    }
    return element.name.empty() || vexaGetWindowText(window) == element.name ||
           vexaGetHint(window) == element.name;
}

// The window among `first` and its following siblings that matches.
HVEXAWND FindAmongSiblings(HVEXAWND first, const AutomationPathElement& element) {
    // The search includes `first` itself but no sibling before it, and the earliest match wins. A
    // null `first`, as for a window without children, gives null at once.
    for (HVEXAWND window = first; window != nullptr; window = vexaGetWindow(window, VEXAGW_HWNDNEXT)) {
        if (Matches(window, element)) {
            return window;
        }
    }
    return nullptr;
}

std::string Narrow(const std::wstring& text) { return quelvoutils::toString(text); }

void Report(const std::string& text) { quelvoutils::AutomationUtils::GetTestInstance()->Enqueue(text); }

}  // namespace

HubAutomation::HubAutomation(IHubAutomationOwner& window) : m_window(window) {}

// Returns 0 on every path and leaves the BOOL untouched, so the caller cannot tell from the result
// whether the command did anything.
LRESULT HubAutomation::Execute(const std::string& commandText, BOOL&) {
    if (!AutomationMode()) {
        HostLog({m_window.GetPluginRuntime(), LogLevel::Error, "AutomationCommand::Execute"},
                L"Ignored an automation command: the client does not run in automation mode.");
        return 0;
    }
    const std::optional<AutomationCommandText> command = ParseAutomationCommand(commandText);
    if (!command) {
        HostLog({m_window.GetPluginRuntime(), LogLevel::Warning, "AutomationCommand::Execute"},
                L"Ignored an automation command of fewer than three parts.");
        return 0;
    }
    // An empty path must stop here: FindTarget would return null for it without any report, and
    // path.front() below needs an element.
    if (command->path.empty()) {
        HostLog({m_window.GetPluginRuntime(), LogLevel::Warning, "AutomationCommand::Execute"},
                L"Ignored an automation command that names no window.");
        return 0;
    }
    const HVEXAWND target = FindTarget(*command);
    if (target == nullptr) {
        return 0;
    }
    const std::string id = Narrow(command->path.front().id);
    const DWORD style = vexaGetStyle(target);
    // A hidden target only earns a warning and is still acted on; a disabled one is reported as an
    // error and gets no message.
    if ((style & WS_VISIBLE) == 0) {
        Report("[WARNING][" + id + "] is not visible");
    }
    if ((style & WS_DISABLED) != 0) {
        Report("[ERROR][" + id + "] is not enabled");
    } else {
        Act(*command, target);
    }
    // Reached once a target was found, even when it was disabled and nothing was posted; the early
    // returns above do not set it.
    quelvoutils::AutomationUtils::GetTestInstance()->SetMsgProcessed(true);
    return 0;
}

// From the hub window down: each element is looked for among the children of the window
// that matched the element after it.
HVEXAWND HubAutomation::FindTarget(const AutomationCommandText& command) const {
    // For the path "22331;22321:;20103:;20001:Quelvo", 20001 is looked for at the hub window and
    // its later siblings, then 20103 among that window's children, then 22321, and 22331 last,
    // which is the result.
    HVEXAWND candidate = m_window.VexaWindow();
    HVEXAWND matched = nullptr;
    for (auto element = command.path.rbegin(); element != command.path.rend(); ++element) {
        matched = FindAmongSiblings(candidate, *element);
        if (matched == nullptr) {
            const bool topLevel = element == command.path.rbegin();
            Report("[WARNING][" + Narrow(element->id) + ":" + Narrow(element->name) +
                   (topLevel ? "] top window not found, maybe duplicate"
                             : "] not found, maybe in a wrong window"));
            return nullptr;
        }
        // The search goes down from the first match only and never returns to try another sibling,
        // so a duplicate higher up can leave a deeper element unfound.
        candidate = vexaGetWindow(matched, VEXAGW_CHILD);
    }
    return matched;
}

void HubAutomation::Act(const AutomationCommandText& command, HVEXAWND target) const {
    // For x 10 and y 20 this is 0x0014000A.
    const LPARAM point = static_cast<LPARAM>(PackClickPoint(command.x, command.y));
    if (command.kind == "KEYBOARD") {
        vexaPostMessage(target, kKeyboardMessage, command.value, 0);
    } else if (command.kind == "COMMAND") {
        vexaPostMessage(target, WM_COMMAND, command.value, 0);
    } else if (command.kind == "LEFTCLICK" && command.value == 0) {
        // The value is 0 when VALUE holds x and y, so a click written with one non-zero number
        // posts nothing. The three messages go to the native window rather than to `target`, in
        // the order of a real click; a double click goes to `target`.
        for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
            ::PostMessageW(m_window.NativeWindow(), message, 0, point);
        }
    } else if (command.kind == "DOUBLECLICK" && command.value == 0) {
        vexaPostMessage(target, WM_LBUTTONDBLCLK, 0, point);
    } else if (command.kind == "MESSAGE" && !command.text.empty()) {
        // Here VALUE is the message to post and TEXT, converted to a number, its wParam.
        vexaPostMessage(target, command.value,
                        quelvoutils::toUnsignedLong(PlekCoreUtils::toWideString(command.text)), 0);
    } else if (command.kind == "SIGNIN" && !command.text.empty()) {
        // The text is queued before the message is posted, so that it is there when the receiver
        // asks for the number in lParam.
        const LPARAM number = quelvoutils::AutomationUtils::GetSignInQueue()->Put(command.text);
        vexaPostMessage(target, WM_COMMAND, command.value, number);
    } else if (command.kind == "KORVATHHEADSETCMD" && !command.rawValue.empty()) {
        // Unlike SIGNIN, this queues the raw VALUE instead of TEXT and passes the number in
        // wParam.
        const LPARAM number = quelvoutils::AutomationUtils::GetHeadsetQueue()->Put(command.rawValue);
        vexaPostMessage(target, kHeadsetCommandMessage, static_cast<WPARAM>(number), 0);
    }
    // "TOPKEYBOARD": the hub window has no top-keyboard hook; other kinds do nothing.
}

bool HubAutomation::AutomationMode() const {
    // Without a runtime the client counts as not automated, so Execute refuses every command.
    IPluginRuntime* runtime = m_window.GetPluginRuntime();
    return runtime != nullptr && runtime->IsAutomationMode();
}

void HubAutomation::LogCommandAction(UINT controlId, const std::wstring& description) {
    // Checked first so that no path or record is built for a disabled log. The automation client
    // then gets no record either, since only Trace queues it.
    if (IsHostLogEnabled(
            {m_window.GetPluginRuntime(), LogLevel::Info, "AutomationCommand::LogCommandAction"})) {
        Trace(CommandActionRecord(HubWindowPath(), controlId, description));
    }
}

void HubAutomation::LogMessageAction(UINT message, WPARAM parameter, const std::wstring& description) {
    if (IsHostLogEnabled(
            {m_window.GetPluginRuntime(), LogLevel::Info, "AutomationCommand::LogMessageAction"})) {
        Trace(MessageActionRecord(HubWindowPath(), message, parameter, description));
    }
}

std::wstring HubAutomation::HubWindowPath() const {
    if (!AutomationMode()) {
        return std::wstring();
    }
    std::vector<TracedWindow> windows;
    // Collected from the hub window upwards through its parents; a window without text is named by
    // its hint.
    for (HVEXAWND window = m_window.VexaWindow(); window != nullptr; window = vexaGetParent(window)) {
        const std::wstring text = vexaGetWindowText(window);
        windows.push_back({vexaGetDlgCtrlObjectID(window), text.empty() ? vexaGetHint(window) : text});
    }
    return UiActionPath(windows);
}

void HubAutomation::Trace(const std::wstring& record) const {
    HostLog({m_window.GetPluginRuntime(), LogLevel::Info, "AutomationCommand::Trace"}, kUiActionPrefix,
            record);
    if (AutomationMode()) {
        // The client gets the bare record, without the prefix of the host log line.
        quelvoutils::AutomationUtils::GetClientInstance()->Enqueue(record);
    }
}
