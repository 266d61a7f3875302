/*
 * Sets up the simulated desktop's monitors, plays the user's pointer on the docked window and
 * broadcasts power events, then prints what the desktop shows. SimulatedClient::defineDockCommands
 * binds the three command names to SetMonitors, DockCommand and PowerBroadcast, whose returned
 * text is the failure. DockCommand looks the dock up anew on each call, passes the split words to
 * ActOnTheDock and, once that succeeds, pumps the messages before PrintDock reads the result.
 * Screen state comes from the window simulations; the host is asked only for its log and recorded
 * calls, and told whether to accept a drop.
 */
#include "dockcommands.h"

#include <algorithm>
#include <cstdint>
#include <ios>
#include <optional>
#include <string_view>
#include <vector>

#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexadragdrop.h"
#include "oq/vexamessages.h"
#include "plekcoreutils/stringutils.h"
#include "simulatedclient.h"
#include "wholenumber.h"
#include "win32/activation.h"
#include "win32/input.h"
#include "win32/inputsim.h"
#include "win32/messages.h"
#include "win32/muldiv.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// The dock is found by its template number and its parts by the ids below, so these must stay
// equal to those of the dock's dialog.
constexpr UINT kDockTemplate = 20423;
constexpr int kBackground = 20509;
constexpr int kBackgroundArea = 20501;
constexpr int kSearchOverlay = 20522;
constexpr int kButtonStack = 20430;
constexpr int kButtonBadgeText = 20434;
// The background's picture while the dock sits at the top edge; PrintDock reports the right edge
// for any other picture.
constexpr UINT kTopEdgePicture = 22307;
constexpr int kTaskBarHeight = 40;
constexpr int kDefaultDpi = 96;
// Counted from the top left corner of the background area, not of the screen.
constexpr POINT kPressInBackground{5, 24};
// A drag moves the pointer to its end in this many even steps, as a hand does.
constexpr int kDragSteps = 10;
constexpr const char* kUsage =
    "usage: dock | dock hover|leave | dock drag X Y | dock drop EFFECTS KEYS [refuse] | dock click N";
constexpr const char* kNoDock = "there is no docked window (it comes with the hub screen after sign-in)";
constexpr const char* kDockHidden = "the docked window is not shown";

std::string Text(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// Reads the number between `at` and the next `end`, then moves `at` past that character: in
// "1920x1080@0,0" with 'x' it gives 1920 and leaves `at` at 5. An `end` of '\0' takes the rest of
// the text and must be the last read, since `at` then lies beyond the end. A missing `end` leaves
// `at` unmoved.
template <class Number>
std::optional<Number> NumberIn(std::string_view text, std::size_t& at, char end) {
    const std::size_t stop = end == '\0' ? text.size() : text.find(end, at);
    if (stop == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<Number> number = WholeNumber<Number>(text.substr(at, stop - at));
    at = stop + 1;
    return number;
}

// "WxH@X,Y": a monitor with its work area 40 short at the bottom.
std::optional<win32::sim::Monitor> ParseMonitor(std::string_view text) {
    std::size_t at = 0;
    // Each read runs only if the one before it succeeded, so a `y` in hand proves that all four
    // numbers are there.
    const auto width = NumberIn<std::int32_t>(text, at, 'x');
    const auto height = width ? NumberIn<std::int32_t>(text, at, '@') : std::nullopt;
    const auto x = height ? NumberIn<std::int32_t>(text, at, ',') : std::nullopt;
    const auto y = x ? NumberIn<std::int32_t>(text, at, '\0') : std::nullopt;
    // The height must exceed the task bar or the work area would be empty. The upper bounds keep
    // the sums below far inside 32 bits: the largest right edge is 1000000 + 100000.
    if (!y || *width < 1 || *height <= kTaskBarHeight || *width > 100000 || *height > 100000 ||
        *x < -1000000 || *x > 1000000 || *y < -1000000 || *y > 1000000) {
        return std::nullopt;
    }
    // "1920x1080@1920,0" becomes 1920,0,3840,1080 with a work area that ends at 1040. No monitor
    // is primary yet; SetMonitors marks the first.
    const RECT rect{*x, *y, *x + *width, *y + *height};
    return win32::sim::Monitor{rect, RECT{rect.left, rect.top, rect.right, rect.bottom - kTaskBarHeight},
                               kDefaultDpi, false};
}

HVEXAWND Dock() { return OQ::sim::findDialog(kDockTemplate); }

// In screen coordinates, as moveMouse takes them.
RECT DockRect(HVEXAWND dock) {
    RECT rect;
    GetWindowRect(vexaGetHWND(dock), &rect);
    return rect;
}

// An id without elements gives a default snapshot, which spares callers a check before they read a
// field.
OQ::sim::ElementSnapshot Element(HVEXAWND dock, int id) {
    const std::vector<OQ::sim::ElementSnapshot> elements = OQ::sim::elements(vexaGetDlgItem(dock, id));
    return elements.empty() ? OQ::sim::ElementSnapshot{} : elements.front();
}

// Judges the slide by the dock's width alone: at 96 dpi 400 is slid out, 400 - 332 = 68 is slid
// in, and any other width counts as under way.
std::string Slide(HVEXAWND dock) {
    const int dpi = vexaGetDPI(dock) > 0 ? vexaGetDPI(dock) : kDefaultDpi;
    const int slidOut = MulDiv(400, dpi, kDefaultDpi);
    const RECT rect = DockRect(dock);
    const LONG width = rect.right - rect.left;
    if (width == slidOut) {
        return "slid out";
    }
    // Both lengths are scaled and rounded on their own before the subtraction: at 120 dpi 500 -
    // 415 = 85.
    return width == slidOut - MulDiv(332, dpi, kDefaultDpi) ? "slid in" : "sliding";
}

// As the dock logged it at its last change of display mode.
std::string FullScreenMode(const host::sim::SimHost& host) {
    constexpr std::wstring_view kState = L"DockedWindowState: ";
    constexpr std::wstring_view kOn = L"FullScreenMode [1]";
    // Each matching line overwrites the answer, so the last one in the log decides; a log without
    // such a line reads as off.
    std::string mode = "off";
    for (const host::sim::LogLine& line : host.logLines()) {
        if (line.text.starts_with(kState)) {
            mode = line.text.find(kOn) != std::wstring::npos ? "on" : "off";
        }
    }
    return mode;
}

// What the desktop shows of the states that hold the dock slid out: the keyboard focus
// on the dock, the search overlay shown.
std::string HoldOpenStates(HVEXAWND dock) {
    // Each name brings its own leading blank, because PrintDock writes the list straight after a
    // colon.
    std::string states;
    if (GetFocus() == vexaGetHWND(dock)) {
        states += " DockWindowFocus";
    }
    if (Element(dock, kSearchOverlay).visible) {
        states += " searchOverlayDisplayed";
    }
    return states.empty() ? " none" : states;
}

// Each tab button of the stack: its hint (the tab's text), its picture and its badge.
std::string Buttons(HVEXAWND dock) {
    std::string buttons;
    // Walks the siblings in the same order as ClickButton, so the Nth line printed here is the
    // button that `dock click N` presses.
    for (HVEXAWND item = vexaGetWindow(vexaGetDlgItem(dock, kButtonStack), VEXAGW_CHILD); item != nullptr;
         item = vexaGetWindow(item, VEXAGW_HWNDNEXT)) {
        const OQ::sim::ElementSnapshot button = OQ::sim::elements(item).front();
        // The badge is looked up inside the item, not in the dock, since the same id is used for
        // every button.
        const OQ::sim::ElementSnapshot badge =
            OQ::sim::elements(vexaGetDlgItem(item, kButtonBadgeText)).front();
        buttons += "\n  \"" + PlekCoreUtils::toString(button.hint) + "\" picture " +
                   std::to_string(button.forePicture) +
                   (badge.visible ? " badge \"" + PlekCoreUtils::toString(badge.text) + "\""
                                  : std::string(" no badge"));
    }
    return buttons.empty() ? " none" : buttons;
}

void PrintDock(const host::sim::SimHost& host, HVEXAWND dock, std::ostream& out) {
    // The edge is read from the picture that the dock chose, not worked out from its rectangle.
    const bool top = Element(dock, kBackground).picture == kTopEdgePicture;
    // The switch back to std::dec matters beyond this line: the stream belongs to the caller and
    // would go on writing numbers in hexadecimal.
    out << "dock 0x" << std::hex << reinterpret_cast<std::uintptr_t>(vexaGetHWND(dock)) << std::dec << ": "
        << Text(DockRect(dock)) << ", " << (top ? "top" : "right") << " edge, "
        << (IsWindowVisible(vexaGetHWND(dock)) != FALSE ? "shown" : "hidden") << ", " << Slide(dock) << "\n"
        << "full-screen mode: " << FullScreenMode(host) << "\n"
        << "hold-open states:" << HoldOpenStates(dock) << "\n"
        << "buttons:" << Buttons(dock) << "\n";
}

POINT Middle(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// A point on the primary monitor's work area far from the top and right edges.
POINT AwayFromTheDock() {
    for (const win32::sim::Monitor& monitor : win32::sim::monitors()) {
        if (monitor.primary) {
            return POINT{monitor.work.left, monitor.work.bottom - 1};
        }
    }
    return POINT{0, 0};
}

// `words` includes "drag" itself, so two coordinates make three words. Nothing moves until both
// have parsed.
std::string Drag(HVEXAWND dock, const std::vector<std::string>& words) {
    const std::optional<std::int32_t> x =
        words.size() == 3 ? WholeNumber<std::int32_t>(words[1]) : std::nullopt;
    const std::optional<std::int32_t> y =
        words.size() == 3 ? WholeNumber<std::int32_t>(words[2]) : std::nullopt;
    if (!x || !y) {
        return kUsage;
    }
    const HVEXAWND area = vexaGetDlgItem(dock, kBackgroundArea);
    POINT press = kPressInBackground;
    VEXARECTF rect;
    vexaGetWindowRect(area, &rect);
    // The same point in two systems: `press` stays relative to the area for the button message,
    // while `screen` adds the area's offset in the dock and is then converted for the pointer.
    POINT screen{static_cast<LONG>(rect.left) + press.x, static_cast<LONG>(rect.top) + press.y};
    vexaClientToScreenI(dock, &screen);
    // The pointer has to be at the press point before the button goes down, as the drag's distance
    // is counted from there.
    win32::sim::moveMouse(screen);
    // A press that is not taken ends the command here, before any drag begins, so no button
    // release is owed.
    if (!OQ::sim::mouse(area, WM_LBUTTONDOWN, press, MK_LBUTTON)) {
        return kDockHidden;
    }
    for (int step = 1; step <= kDragSteps; ++step) {
        // Every step is worked out from the start point rather than added to the last one, so
        // rounding does not pile up: from 1000 to 1205 the first step is 1020 and the tenth
        // exactly 1205.
        win32::sim::moveMouse(POINT{screen.x + (*x - screen.x) * step / kDragSteps,
                                    screen.y + (*y - screen.y) * step / kDragSteps});
    }
    win32::sim::mouseButton(WM_LBUTTONUP);
    return {};
}

std::string Drop(host::sim::SimHost& host, HVEXAWND dock, const std::vector<std::string>& words,
                 std::ostream& out) {
    // A fourth word other than "refuse" is a usage error, not an accepted drop.
    const bool refuse = words.size() == 4 && words[3] == "refuse";
    if (words.size() != 3 && !refuse) {
        return kUsage;
    }
    const std::optional<DWORD> effects = WholeNumber<DWORD>(words[1]);
    const std::optional<DWORD> keys = WholeNumber<DWORD>(words[2]);
    if (!effects || !keys) {
        return kUsage;
    }
    win32::sim::moveMouse(Middle(DockRect(dock)));
    // Only its address is used, as the dragged data; being static, it stays valid after the
    // command returns.
    static int content = 0;
    // The refusal holds for this one drag. It is undone right after the drag and before the check
    // of the answers, so that no return path leaves the host refusing later drops.
    host.setDropAccepted(!refuse);
    const std::vector<LRESULT> answers =
        OQ::sim::playDrag(dock, VEXADROPINFO{&content, *effects, *keys}, 1, true);
    host.setDropAccepted(true);
    // One answer each for enter, over and drop; any other count is reported as a dock that is not
    // shown.
    if (answers.size() != 3) {
        return kDockHidden;
    }
    out << "drag enter: " << answers[0] << ", drag over: " << answers[1] << ", dropped\n";
    return {};
}

// The user clicks the dock's Nth tab button (from 1); prints what the host heard of it:
// the tab activated and the analytics report.
std::string ClickButton(host::sim::SimHost& host, HVEXAWND dock, const std::vector<std::string>& words,
                        std::ostream& out) {
    const std::optional<int> number = words.size() == 2 ? WholeNumber<int>(words[1]) : std::nullopt;
    if (!number || *number < 1) {
        return kUsage;
    }
    HVEXAWND button = vexaGetWindow(vexaGetDlgItem(dock, kButtonStack), VEXAGW_CHILD);
    // Stops early at the end of the stack, which leaves `button` null when N is larger than the
    // number of buttons.
    for (int index = 1; button != nullptr && index < *number; ++index) {
        button = vexaGetWindow(button, VEXAGW_HWNDNEXT);
    }
    if (button == nullptr) {
        return "the docked window has no button " + words[1];
    }
    // Held and dropped calls are added up because the host's record may discard some: with 100
    // held and 20 dropped before, and 100 held and 23 dropped after, 3 calls were heard although
    // the size is unchanged.
    const std::size_t before = host.calls().size() + host.calls().dropped();
    if (!OQ::sim::click(button)) {
        return kDockHidden;
    }
    // Pumped before counting, so that calls made from queued messages are included.
    win32::sim::pump();
    const std::size_t heard = host.calls().size() + host.calls().dropped() - before;
    // The new calls are the last ones held. The limit keeps the unsigned subtraction from wrapping
    // when more were heard than the record still holds.
    for (std::size_t index = host.calls().size() - std::min(heard, host.calls().size());
         index < host.calls().size(); ++index) {
        const host::sim::HostCall& call = host.calls()[index];
        if (call.operation == "OnTabActivated" || call.operation == "SendAnalyticsEvent") {
            out << "host heard: " << call.text() << "\n";
        }
    }
    return {};
}

// Needs at least one word. `hover` and `leave` must stand alone, while the other actions check
// their own arguments; an unknown word gets the usage text.
std::string ActOnTheDock(host::sim::SimHost& host, HVEXAWND dock, const std::vector<std::string>& words,
                         std::ostream& out) {
    if (words[0] == "hover" && words.size() == 1) {
        win32::sim::moveMouse(Middle(DockRect(dock)));
        return {};
    }
    if (words[0] == "leave" && words.size() == 1) {
        win32::sim::moveMouse(AwayFromTheDock());
        return {};
    }
    if (words[0] == "drag") {
        return Drag(dock, words);
    }
    if (words[0] == "drop") {
        return Drop(host, dock, words, out);
    }
    if (words[0] == "click") {
        return ClickButton(host, dock, words, out);
    }
    return kUsage;
}

}  // namespace

// All words are parsed before the desktop changes, so one bad monitor leaves the old set in place.
// At least one word is needed, as the first monitor is marked primary.
std::string SetMonitors(const std::string& arguments, std::ostream& out) {
    std::vector<win32::sim::Monitor> monitors;
    for (const std::string& word : SplitCommandLine(arguments, SIZE_MAX)) {
        const std::optional<win32::sim::Monitor> monitor = ParseMonitor(word);
        if (!monitor) {
            return "usage: monitors WxH@X,Y ... (for example 1920x1080@0,0 1920x1080@1920,0)";
        }
        monitors.push_back(*monitor);
    }
    monitors.front().primary = true;
    win32::sim::setMonitors(monitors);
    for (const win32::sim::Monitor& monitor : monitors) {
        out << "monitor " << Text(monitor.rect) << ", work area " << Text(monitor.work)
            << (monitor.primary ? ", primary" : "") << "\n";
    }
    return {};
}

std::string DockCommand(host::sim::SimHost& host, const std::string& arguments, std::ostream& out) {
    // Looked for before the arguments are read, so without a dock even a mistyped action gets this
    // answer.
    const HVEXAWND dock = Dock();
    if (dock == nullptr) {
        return kNoDock;
    }
    const std::vector<std::string> words =
        arguments.empty() ? std::vector<std::string>{} : SplitCommandLine(arguments, SIZE_MAX);
    // A bare `dock` has no words and goes straight to printing; a failed action returns without a
    // print.
    const std::string problem = words.empty() ? std::string() : ActOnTheDock(host, dock, words, out);
    if (!problem.empty()) {
        return problem;
    }
    // Lets the dock handle what the action queued, so that the print shows its state afterwards.
    win32::sim::pump();
    PrintDock(host, dock, out);
    return {};
}

// Only the three listed events pass; any other number gets the usage text and is not broadcast.
std::string PowerBroadcast(const std::string& event, std::ostream& out) {
    const std::optional<WPARAM> number = WholeNumber<WPARAM>(event);
    if (!number ||
        (*number != PBT_APMSUSPEND && *number != PBT_APMRESUMESUSPEND && *number != PBT_APMRESUMEAUTOMATIC)) {
        return "usage: powerbroadcast 4|7|18 (suspend, resume from a suspend, automatic resume)";
    }
    win32::sim::broadcastMessage(WM_POWERBROADCAST, *number, 0);
    out << "WM_POWERBROADCAST " << *number << " reached the top-level windows\n";
    return {};
}

// Each entry holds the usage, the description, the least and the most arguments, and the handler.
// `monitors` and `dock` take their whole tail as one argument and split it themselves.
void SimulatedClient::defineDockCommands() {
    m_commands["monitors"] = {"monitors WxH@X,Y ...", "the desktop's monitors, the first the primary one", 1,
                              1, [this](const auto& args) {
                                  return answered(SetMonitors(args[0], m_streams.transcript));
                              }};
    m_commands["dock"] = {
        "dock | dock hover|leave | dock drag X Y | dock drop EFFECTS KEYS [refuse] | dock click N",
        "the docked window, and the user's pointer on it", 0, 1, [this](const auto& args) {
            return answered(
                DockCommand(m_host, args.empty() ? std::string() : args[0], m_streams.transcript));
        }};
    m_commands["powerbroadcast"] = {"powerbroadcast 4|7|18", "the machine suspends or resumes", 1, 1,
                                    [this](const auto& args) {
                                        return answered(PowerBroadcast(args[0], m_streams.transcript));
                                    }};
}
