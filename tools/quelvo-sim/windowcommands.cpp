/*
 * Prints the simulated windows as an indented tree and sends them messages typed as text.
 * SendWindowMessage resolves the message, parses and checks its values, and only then looks for
 * the target window, so a bad command is refused before anything is sent. Messages listed in
 * kRecords go to a sender that builds the structure they carry, and the others travel as two plain
 * numbers. Problems come back as text, and an empty text means success. Nothing is kept between
 * calls: each target lookup reads the window list afresh.
 */
#include "windowcommands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "messagenames.h"
#include "plekcoreutils/stringutils.h"
#include "simulatedclient.h"
#include "win32/dpi.h"
#include "win32/muldiv.h"
#include "win32/window.h"

namespace {

using win32::sim::WindowSnapshot;

constexpr const char* kUsage = "usage: send [--from PROCESS] HWND MESSAGE [ARGS]";

// The "0x" prefix matters beyond looks: FindTarget takes a text as a handle only when it starts
// that way, so a printed handle can be typed back.
std::string HandleText(const void* handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx",
                  static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)));
    return text;
}

// Escapes quotes, backslashes and newlines, so a window text with several lines still takes one
// line in the tree.
std::string Quoted(const std::wstring& text) {
    std::string quoted = "\"";
    for (const char c : PlekCoreUtils::toString(text)) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

// Prints the four edges, not a size: a window at 10,20 that is 300 wide and 200 high reads
// (10,20,310,220).
std::string RectText(const RECT& rect) {
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

std::string WindowLine(const WindowSnapshot& window) {
    std::string line = HandleText(window.handle) + " " + PlekCoreUtils::toString(window.className) + " " +
                       Quoted(window.text) + " " + RectText(window.rect) +
                       (window.visible ? " visible" : " hidden");
    if (window.minimized) {
        line += " minimised";
    }
    if (window.maximized) {
        line += " maximised";
    }
    return line + " dpi " + std::to_string(window.dpi);
}

bool Listed(const std::vector<WindowSnapshot>& windows, HWND handle) {
    for (const WindowSnapshot& window : windows) {
        if (window.handle == handle) {
            return true;
        }
    }
    return false;
}

// Walks depth first, so each window is followed directly by its descendants, and siblings keep
// their order in the list. The full list is searched at every level.
void AddTree(const std::vector<WindowSnapshot>& windows, HWND parent, std::size_t depth,
             std::vector<std::string>& lines) {
    for (const WindowSnapshot& window : windows) {
        // A window whose parent is not in the list is treated as a root at the top level. Without
        // this, it and its children would be missing from the tree.
        const bool root = parent == nullptr && !Listed(windows, window.parent);
        if (window.parent == parent || (root && window.parent != nullptr)) {
            lines.push_back(std::string(2 * depth, ' ') + WindowLine(window));
            AddTree(windows, window.handle, depth + 1, lines);
        }
    }
}

// A decimal number (with a sign) or a hexadecimal one ("0x..."), and nothing else.
std::optional<std::int64_t> ParseNumber(const std::string& text) {
    // A bare "0x" is too short to count as hexadecimal. It is then read as decimal, stops at the x
    // and is refused.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    std::int64_t value = 0;
    // from_chars does not accept a "0x" prefix, hence the start two characters in. Values must fit
    // a signed 64-bit number, so 0xFFFFFFFFFFFFFFFF is refused, while -1 gives the same bits.
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    if (error != std::errc() || end != last || first == last) {
        return std::nullopt;
    }
    return value;
}

// Goes by the style and not by the parent field, so the result need not match the roots that
// AddTree finds.
bool IsTopLevel(const WindowSnapshot& window) { return (window.style & WS_CHILD) == 0; }

// Ignores case for A to Z only, and other bytes must match exactly. The equal lengths checked
// first make the shared index valid for both texts.
bool SameClassName(const std::wstring& className, const std::string& name) {
    const std::string text = PlekCoreUtils::toString(className);
    if (text.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(text[i]) != lower(name[i])) {
            return false;
        }
    }
    return true;
}

// Either the window is set or the error is non-empty. Callers test the error, not the handle.
struct Target {
    HWND window = nullptr;
    std::string error;
};

// A handle as `windows` prints it, or the class name of one top-level window.
Target FindTarget(const std::string& text) {
    const std::vector<WindowSnapshot> windows = win32::sim::windows();
    // Only a lower-case "0x" marks a handle. "123" is looked up as a class name even though it
    // parses as a number.
    if (const auto number = ParseNumber(text); number && text.rfind("0x", 0) == 0) {
        const auto handle = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(*number));
        return Listed(windows, handle) ? Target{handle, {}}
                                       : Target{nullptr, "no window " + QuotedInError(text)};
    }
    std::vector<HWND> found;
    for (const WindowSnapshot& window : windows) {
        if (IsTopLevel(window) && SameClassName(window.className, text)) {
            found.push_back(window.handle);
        }
    }
    if (found.empty()) {
        return Target{nullptr,
                      "no window " + QuotedInError(text) + " (give a handle or a top-level window's class)"};
    }
    // Several windows of one class are refused instead of taking the first, so a message cannot
    // reach a window the user did not mean.
    if (found.size() > 1) {
        return Target{nullptr, "class " + QuotedInError(text) + " names " + std::to_string(found.size()) +
                                   " top-level windows: give a handle"};
    }
    return Target{found.front(), {}};
}

std::optional<KnownMessage> ResolveMessage(const std::string& text) {
    // Known names come first, and a number is the fallback. It must fit a UINT, because the cast
    // below would otherwise select a different message.
    if (const auto named = FindMessage(text)) {
        return named;
    }
    const auto number = ParseNumber(text);
    if (!number || *number < 0 || *number > std::numeric_limits<UINT>::max()) {
        return std::nullopt;
    }
    return MessageOfNumber(static_cast<UINT>(*number));
}

bool Fits32(std::int64_t value) {
    return value >= std::numeric_limits<LONG>::min() && value <= std::numeric_limits<LONG>::max();
}

using Values = std::vector<std::int64_t>;

// Casts without checking. The senders may use it only because CheckValues has already confirmed
// the count and the 32-bit range.
LONG Value(const Values& values, std::size_t index) { return static_cast<LONG>(values[index]); }

std::string PointText(const POINT& point, char separator) {
    return std::to_string(point.x) + separator + std::to_string(point.y);
}

// The senders of the desktop's pointer-carrying messages: each builds the record from the
// arguments and prints the result and the record as the window left it.
void SendSizing(HWND window, const Values& values, DWORD from, std::ostream& out) {
    const RECT dragged{Value(values, 1), Value(values, 2), Value(values, 3), Value(values, 4)};
    const auto reply = win32::sim::sendSizing(window, static_cast<WPARAM>(Value(values, 0)), dragged, from);
    out << "LRESULT " << reply.result << "\nRECT " << RectText(reply.record) << "\n";
}

void SendGetMinMaxInfo(HWND window, const Values&, DWORD from, std::ostream& out) {
    const auto reply = win32::sim::sendGetMinMaxInfo(window, from);
    const MINMAXINFO& info = reply.record;
    out << "LRESULT " << reply.result << "\nMINMAXINFO max size " << PointText(info.ptMaxSize, 'x')
        << ", max position " << PointText(info.ptMaxPosition, ',') << ", min track "
        << PointText(info.ptMinTrackSize, 'x') << ", max track " << PointText(info.ptMaxTrackSize, 'x')
        << "\n";
}

void SendWindowPosChanged(HWND window, const Values& values, DWORD from, std::ostream& out) {
    const WINDOWPOS position{window,
                             nullptr,
                             Value(values, 0),
                             Value(values, 1),
                             Value(values, 2),
                             Value(values, 3),
                             static_cast<UINT>(Value(values, 4))};
    // Prints only the result, since the record is not read back here. The window to insert after
    // is null.
    const LRESULT result = win32::sim::sendWindowPosChanged(window, position, from).result;
    out << "LRESULT " << result << "\n";
}

void SendMeasureItem(HWND window, const Values& values, DWORD from, std::ostream& out) {
    MEASUREITEMSTRUCT item;
    // For a menu item, itemID is the command id, which is the one value the user gives.
    item.CtlType = ODT_MENU;
    item.itemID = static_cast<UINT>(Value(values, 0));
    const auto reply = win32::sim::sendMeasureItem(window, item, from);
    out << "LRESULT " << reply.result << "\nMEASUREITEMSTRUCT " << reply.record.itemWidth << "x"
        << reply.record.itemHeight << "\n";
}

void SendDrawItem(HWND window, const Values& values, DWORD from, std::ostream& out) {
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_MENU;
    item.itemID = static_cast<UINT>(Value(values, 0));
    item.itemAction = ODA_DRAWENTIRE;
    const LRESULT result = win32::sim::sendDrawItem(window, item, from).result;
    out << "LRESULT " << result << "\n";
}

// The suggestion is the window's rectangle scaled from its DPI to the new one.
void SendDpiChanged(HWND window, const Values& values, DWORD from, std::ostream& out) {
    RECT rect;
    GetWindowRect(window, &rect);
    const UINT dpi = GetDpiForWindow(window);
    // A DPI of 0 is replaced by the default of 96, since MulDiv cannot divide by zero.
    const auto current = static_cast<int>(dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI);
    const LONG next = Value(values, 0);
    // The top left corner stays and only the size is scaled. Going from 96 to 144 DPI,
    // (100,100,500,400) becomes (100,100,700,550): 400 wide grows to 600 and 300 high to 450.
    const RECT suggested{rect.left, rect.top, rect.left + MulDiv(rect.right - rect.left, next, current),
                         rect.top + MulDiv(rect.bottom - rect.top, next, current)};
    const auto reply = win32::sim::sendDpiChanged(window, static_cast<UINT>(next), suggested, from);
    out << "LRESULT " << reply.result << "\nRECT " << RectText(reply.record) << "\n";
}

// Describes one structure-carrying message: the exact number of values it takes, the usage text
// for a wrong number, and the function that sends it.
struct Record {
    UINT message;
    std::size_t arguments;
    const char* usage;
    void (*send)(HWND, const Values&, DWORD, std::ostream&);
};

constexpr Record kRecords[] = {
    {WM_SIZING, 5, "usage: send HWND WM_SIZING EDGE LEFT TOP RIGHT BOTTOM", SendSizing},
    {WM_GETMINMAXINFO, 0, "usage: send HWND WM_GETMINMAXINFO", SendGetMinMaxInfo},
    {WM_WINDOWPOSCHANGED, 5, "usage: send HWND WM_WINDOWPOSCHANGED X Y WIDTH HEIGHT FLAGS",
     SendWindowPosChanged},
    {WM_MEASUREITEM, 1, "usage: send HWND WM_MEASUREITEM ITEM", SendMeasureItem},
    {WM_DRAWITEM, 1, "usage: send HWND WM_DRAWITEM ITEM", SendDrawItem},
    {WM_DPICHANGED, 1, "usage: send HWND WM_DPICHANGED DPI", SendDpiChanged},
};

// Null means that the message has no sender of its own, and SendWindowMessage then sends it as
// plain numbers.
const Record* RecordOf(UINT message) {
    for (const Record& record : kRecords) {
        if (record.message == message) {
            return &record;
        }
    }
    return nullptr;
}

// What is wrong with the values for the message, or the empty text.
std::string CheckValues(const KnownMessage& message, const Values& values) {
    switch (message.parameters) {
        case MessageParameters::Refused:
            return std::string(message.name) + " is sent only by the desktop, when it creates a window";
        case MessageParameters::Record: {
            const Record* record = RecordOf(message.number);
            // The count must match exactly. This test also lets the DPI check below read
            // values[0], because WM_DPICHANGED takes one value.
            if (record == nullptr || values.size() != record->arguments) {
                return record != nullptr ? record->usage : kUsage;
            }
            if (!std::all_of(values.begin(), values.end(), Fits32)) {
                return "an argument does not fit in 32 bits";
            }
            if (message.number == WM_DPICHANGED && (values[0] < 1 || values[0] > 0xFFFF)) {
                return "the DPI must lie between 1 and 65535";
            }
            return {};
        }
        case MessageParameters::NullLParam:
            // A number typed as lParam would reach the window as an address, so only 0 passes.
            // With more than two values this test is skipped and the shared count check below
            // refuses them.
            if (values.size() == 2 && values[1] != 0) {
                return std::string(message.name) + " carries a pointer in lParam: only 0 can be sent";
            }
            [[fallthrough]];
        case MessageParameters::Numbers:
            return values.size() > 2 ? "usage: send HWND MESSAGE [WPARAM [LPARAM]]" : std::string();
    }
    return {};
}

void SendNumbers(HWND window, UINT message, const Values& values, DWORD from, std::ostream& out) {
    // Missing values count as 0: a single value sets wParam and leaves lParam at 0.
    const auto wParam = static_cast<WPARAM>(values.empty() ? 0 : values[0]);
    const auto lParam = static_cast<LPARAM>(values.size() < 2 ? 0 : values[1]);
    const LRESULT result = win32::sim::sendMessage(window, message, wParam, lParam, from);
    out << "LRESULT " << result << "\n";
}

}  // namespace

std::vector<std::string> WindowTreeLines(const std::vector<WindowSnapshot>& windows) {
    std::vector<std::string> lines;
    AddTree(windows, nullptr, 0, lines);
    return lines;
}

HWND FindNamedWindow(const std::string& text, std::string& problem) {
    Target target = FindTarget(text);
    // The problem text is overwritten on success too, so an old message from the caller does not
    // survive.
    problem = std::move(target.error);
    return target.window;
}

std::string SendWindowMessage(const std::vector<std::string>& arguments, std::ostream& out) {
    std::size_t next = 0;
    DWORD from = GetCurrentProcessId();
    // The option shifts all later positions by two. In "--from 42 0x1A WM_CLOSE" the window is at
    // index 2, the message at 3 and any values start at 4. Without it, the sender is the current
    // process.
    if (!arguments.empty() && arguments[0] == "--from") {
        const auto process = arguments.size() > 1 ? ParseNumber(arguments[1]) : std::nullopt;
        if (!process || *process <= 0 || *process > std::numeric_limits<DWORD>::max()) {
            return arguments.size() > 1 ? "bad process '" + QuotedInError(arguments[1]) + "'" : kUsage;
        }
        from = static_cast<DWORD>(*process);
        next = 2;
    }
    if (arguments.size() < next + 2) {
        return kUsage;
    }
    const std::optional<KnownMessage> message = ResolveMessage(arguments[next + 1]);
    if (!message) {
        return "unknown message '" + QuotedInError(arguments[next + 1]) + "'";
    }
    Values values;
    for (std::size_t i = next + 2; i < arguments.size(); ++i) {
        const auto value = ParseNumber(arguments[i]);
        if (!value) {
            return "bad argument '" + QuotedInError(arguments[i]) + "'";
        }
        values.push_back(*value);
    }
    // CheckValues must pass before a sender runs, since the senders index the values without
    // testing how many there are.
    if (const std::string problem = CheckValues(*message, values); !problem.empty()) {
        return problem;
    }
    const Target target = FindTarget(arguments[next]);
    if (!target.error.empty()) {
        return target.error;
    }
    if (const Record* record = RecordOf(message->number); record != nullptr) {
        record->send(target.window, values, from, out);
    } else {
        SendNumbers(target.window, message->number, values, from, out);
    }
    return {};
}
