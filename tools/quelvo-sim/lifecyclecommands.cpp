// The simulated client's commands on the sign-in life cycle: the framework reports a
// state, plays a sign-in or its session's prompts, the machine reports a power event, and
// the sign-in screen shown now.

#include "frameworkcommands.h"

#include <array>
#include <charconv>
#include <memory>

#include "qarn/simsigninscript.h"
#include "qarn/simsystemservice.h"
#include "screencontrolcommands.h"
#include "simulatedclient.h"
#include "systemmonitor/sim.h"

namespace {

using ScreenExport = int (*)(char*, std::size_t);
// The symbol screen() looks up in the plug-in library. A library without it is accepted, and the
// screen is then described by its controls alone.
constexpr const char* kScreenExport = "QuelvoSimScreen";

// from_chars stops at the first character that does not fit and still reports success, so the end
// is compared too: "3" gives 3, while "3x" gives nothing. A leading space or plus sign and a
// number too large for int are refused as well.
std::optional<int> NumberFromText(const std::string& text) {
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

// Enters the life-cycle commands in the client's table. `framework` takes at most two arguments,
// the second being all that follows the subcommand, so `sso navigate URL CALLER` still counts as
// two.
void SimulatedClient::defineLifecycleCommands() {
    m_commands["framework"] = {
        "framework state STATE | signin STEP | play FILE | calls | sessionExpired | sessionExpiring SECONDS "
        "| "
        "sso ...",
        "the framework reports a life-cycle state (a name such as SIGNINGIN, or a number), plays a step or a "
        "file of a scripted sign-in, lists what the plug-in asked of it, says the single-sign-on session "
        "has expired or is about to, or drives the single-sign-on browser (sso navigate URL [CALLER], "
        "show|hide [CALLER], finishAt URL, results)",
        1, 2, [this](const auto& args) {
            return framework(args);
        }};
    m_commands["power"] = {"power EVENT", "the machine reports a power event (3: powering down)", 1, 1,
                           [this](const auto& args) {
                               return power(args[0]);
                           }};
    m_commands["screen"] = {"screen", "print the sign-in screen shown now with its controls", 0, 0,
                            [this](const auto&) {
                                return screen();
                            }};
}

// Chooses by the first word together with the exact argument count, so `calls` with anything after
// it, or `state` with nothing, falls through to the usage text. `sso` is taken with either count.
bool SimulatedClient::framework(const std::vector<std::string>& args) {
    // Empty when there is no second argument, so a bare `sso` hands the browser an empty text to
    // judge.
    const std::string argument = args.size() > 1 ? args[1] : std::string();
    if (args[0] == "state" && args.size() == 2) {
        return frameworkState(argument);
    }
    if (args[0] == "signin" && args.size() == 2) {
        return answered(PlaySignInStep(m_framework, argument, m_streams.transcript));
    }
    if (args[0] == "play" && args.size() == 2) {
        // The player calls back with the time to wait. A wait of 250 moves the client's clock on
        // by 250 and then runs what is pending; a wait of 0 leaves the clock alone but still runs
        // it, so queued work gets its turn either way.
        return answered(PlaySignInFile(
            m_framework, argument,
            [this](std::uint64_t waitMs) {
                if (waitMs > 0) {
                    advanceClock(waitMs);
                }
                runPending();
            },
            m_streams.transcript));
    }
    if (args[0] == "calls" && args.size() == 1) {
        return answered(PrintFrameworkCalls(m_framework, m_streams.transcript));
    }
    if (args[0] == "sessionExpired" && args.size() == 1) {
        return answered(RequireSessionExpiryPrompt(m_framework, m_streams.transcript));
    }
    if (args[0] == "sessionExpiring" && args.size() == 2) {
        return answered(ReportSessionExpiring(m_framework, argument, m_streams.transcript));
    }
    if (args[0] == "sso") {
        return answered(m_browser.sso(argument, m_streams.transcript));
    }
    return error(
        "usage: framework state STATE | signin STEP | play FILE | calls | sessionExpired | "
        "sessionExpiring SECONDS | sso ...");
}

// Reported on this thread; the plug-in takes it to the UI queue, which runs after the
// command.
bool SimulatedClient::frameworkState(const std::string& text) {
    const std::optional<int> state = QarnUnified::sim::lifeCycleStateFromText(text);
    if (!state) {
        return error("usage: framework state STATE (a state's name or a number)");
    }
    // Only the simulated service offers a life cycle that can be told a state. The cast gives null
    // both when there is no such service and when it is of another type, so one test covers the
    // two.
    const auto system = std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        m_framework.getService(QarnUnified::SystemService::TypeName));
    if (!system) {
        return error("the framework has no system service");
    }
    system->lifeCycle()->reportState(*state);
    // Records what was reported, not how the plug-in took it, as its reaction comes later from the
    // queue.
    m_streams.transcript << "framework state: " << *state << "\n";
    return true;
}

// From the system monitor's own thread, as the machine reports it.
bool SimulatedClient::power(const std::string& text) {
    // Any whole number that fits an int is passed on, so events the plug-in does not handle can be
    // tried too.
    const std::optional<int> event = NumberFromText(text);
    if (!event) {
        return error("usage: power EVENT (a number)");
    }
    QarnSystemMonitor::sim::raisePowerEvent(*event);
    m_streams.transcript << "power event: " << *event << "\n";
    return true;
}

// The library's own screens are listed by their controls; the build for simulation
// also describes its scripted ones.
bool SimulatedClient::screen() {
    // Comes first because m_library is dereferenced below.
    if (!requirePlugin()) {
        return false;
    }
    // There are two sources, the shown window and the library's own description. Either is enough,
    // and the command fails for want of a screen only when both are absent.
    const HVEXAWND shown = ShownScreenWindow();
    // The cast must match the signature the library exports, a buffer and its size in and an int
    // out, since nothing checks it at run time.
    const auto describe = reinterpret_cast<ScreenExport>(m_library->symbol(kScreenExport));
    if (describe == nullptr && shown == nullptr) {
        return error("no sign-in screen is shown");
    }
    // Zero-filled, so it reads as an empty string if the library writes nothing into it.
    std::array<char, 512> text{};
    // A result other than 0 ends the command before anything is printed, even when a window is
    // shown.
    if (describe != nullptr && describe(text.data(), text.size()) != 0) {
        return error("the plug-in has no life-cycle controller (init first)");
    }
    if (describe != nullptr) {
        m_streams.transcript << "screen: " << text.data() << "\n";
    }
    if (shown != nullptr) {
        // The shown window's control id serves as the number of its layout template, from which
        // ScreenName finds a name. Without a name only the number is printed.
        const UINT layoutTemplate = vexaGetDlgCtrlObjectID(shown);
        const std::string name = ScreenName(layoutTemplate);
        m_streams.transcript << "screen controls " << layoutTemplate
                             << (name.empty() ? "" : " (" + name + ")") << ":\n";
        // Whether the surrounding window is on the desktop is worked out once here and handed over
        // beside the elements, as the elements are listed from the screen downwards.
        const HVEXAWND around = vexaGetParent(shown);
        for (const std::string& line :
             ScreenControlLines(OQ::sim::elements(shown), IsShownOnTheDesktop(around))) {
            m_streams.transcript << line << "\n";
        }
    }
    return true;
}

// Enters the user's own actions. These handlers pass neither the plug-in nor the host, only the
// arguments and the transcript. `type` takes exactly two arguments, so the whole of TEXT has to
// arrive as the second.
void SimulatedClient::defineScreenControlCommands() {
    m_commands["type"] = {"type ID TEXT",
                          "the user types TEXT into the edit ID of the shown dialog or sign-in screen", 2, 2,
                          [this](const auto& args) {
                              return answered(TypeIntoScreenControl(args[0], args[1], m_streams.transcript));
                          }};
    m_commands["click"] = {"click ID", "the user clicks the control ID of the shown dialog or sign-in screen",
                           1, 1, [this](const auto& args) {
                               return answered(ClickScreenControl(args[0], m_streams.transcript));
                           }};
    m_commands["cmdline"] = {"cmdline LINE", "a second start of the client relays its command line LINE", 1,
                             1, [this](const auto& args) {
                                 return answered(RelayCommandLine(args[0], m_streams.transcript));
                             }};
}
