// The simulated client's commands around the web view of the single-sign-on browser's
// third engine: `webview` prints what its back end and the desktop show of it (whether
// its browser was made, the address it started with, the page work the back end holds
// queued by kind, the sinks registered, the clean-up marker, the library's check lines and
// the runtime's message box); `webview runtime STATUS [RESULT]` scripts the back end's
// runtime check and installation. No answer shows an address's path or query.

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/fileutils.h"
#include "simulatedclient.h"
#include "webviewbackend/sim.h"
#include "wholenumber.h"
#include "win32/kernelsim.h"
#include "win32/sim.h"

namespace {

namespace backend = webviewbackend::sim;

constexpr wchar_t kRuntimeBoxCaption[] = L"WebView Runtime Installation status";

// The scheme, host and port of an address.
std::string Origin(const std::wstring& wide) {
    const std::string url = PlekCoreUtils::toString(wide);
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return url.substr(0, url.find(':') == std::string::npos ? 0 : url.find(':') + 1);
    }
    return url.substr(0, url.find_first_of("/?#", scheme + 3));
}

// The page work that the back end queues: navigations, a form's post, scripts (the
// markup fetch among them) and reloads.
const char* KindName(std::size_t kind) {
    switch (kind) {
        case 4:
        case 5:
            return "navigation";
        case 6:
            return "post";
        case 7:
            return "script";
        case 15:
            return "reload";
        default:
            return "other";
    }
}

void PrintBrowsers(std::ostream& out) {
    const std::vector<backend::BrowserState> browsers = backend::browsers();
    if (browsers.empty()) {
        out << "webview browser: none\n";
        return;
    }
    const backend::BrowserState& browser = browsers.back();
    out << "webview browser: "
        << (browser.closed     ? "closed"
            : browser.reported ? "initialised"
                               : "being made")
        << ", " << (browser.shown ? "shown" : "hidden") << ", page "
        << (browser.url.empty() ? "none" : Origin(browser.url)) << " status " << browser.status << ", "
        << browser.htmlBytes << " bytes, " << browser.navigations.size() << " navigations, "
        << browser.reloads << " reloads, zoom " << browser.zoom << (browser.focused ? ", focused" : "")
        << "\n";
    out << "webview sinks: navigation " << browser.sinks[backend::Navigation] << ", lifecycle "
        << browser.sinks[backend::Lifecycle] << ", credential " << browser.sinks[backend::Credential]
        << ", focus " << browser.sinks[backend::Focus] << "\n";
    out << "webview queued:";
    bool any = false;
    for (std::size_t kind = 0; kind < browser.queued.size(); ++kind) {
        if (browser.queued[kind] != 0) {
            out << " kind " << kind << " (" << KindName(kind) << ") " << browser.queued[kind];
            any = true;
        }
    }
    out << (any ? "\n" : " none\n");
}

void PrintContext(std::ostream& out) {
    const std::vector<backend::ContextSettings> contexts = backend::contexts();
    if (contexts.empty()) {
        out << "webview initial address: none\n";
        return;
    }
    const backend::ContextSettings& settings = contexts.back();
    out << "webview initial address: " << (settings.initialUrl.empty() ? "none" : Origin(settings.initialUrl))
        << ", runtime " << (settings.skipRuntimeCheck ? "taken as present" : "checked") << ", arguments \""
        << PlekCoreUtils::toString(settings.browserArguments) << "\"\n";
}

void PrintDesktop(std::ostream& out) {
    const std::filesystem::path marker =
        std::filesystem::path(quelvoutils::FileUtils::getEdgeCacheDirectory()) / "cleanup.dat";
    out << "webview clean-up marker: " << (std::filesystem::exists(marker) ? "present" : "none") << "\n";
    for (const std::string& line : win32::sim::debugOutput()) {
        out << "webview debugger output: " << line.substr(0, line.find('\n')) << "\n";
    }
    for (const win32::sim::MessageBoxRecord& box : win32::sim::messageBoxes()) {
        if (box.caption == kRuntimeBoxCaption) {
            out << "webview message box: \"" << PlekCoreUtils::toString(box.text) << "\"\n";
        }
    }
    const std::vector<backend::RuntimeCheck> checks = backend::runtimeChecks();
    out << "webview runtime checks: " << checks.size()
        << ", installations: " << backend::installations().size() << "\n";
}

// `runtime STATUS [RESULT]`: the next check's status (then 0) and the installation's
// result.
std::string ScriptRuntime(const std::vector<std::string>& args, std::ostream& out) {
    constexpr char kUsage[] = "usage: webview | webview runtime STATUS [RESULT]";
    std::istringstream rest(args.size() > 1 ? args[1] : std::string());
    std::string statusText;
    std::string resultText = "-8";
    std::string extra;
    rest >> statusText >> resultText >> extra;
    const std::optional<int> status = WholeNumber<int>(statusText);
    const std::optional<int> result = WholeNumber<int>(resultText);
    if (args[0] != "runtime" || !status.has_value() || !result.has_value() || !extra.empty()) {
        return kUsage;
    }
    backend::scriptRuntime(std::vector<int>(1, status.value()), result.value());
    out << "webview runtime: the next check answers " << status.value() << ", the installation "
        << result.value() << "\n";
    return {};
}

}  // namespace

void SimulatedClient::defineWebViewCommands() {
    m_commands["webview"] = {
        "webview [runtime STATUS [RESULT]]",
        "print the web view's state; script the runtime check's status (then 0) and the installation's "
        "result (-8 installed)",
        0, 2, [this](const std::vector<std::string>& args) {
            if (args.empty()) {
                PrintBrowsers(m_streams.transcript);
                PrintContext(m_streams.transcript);
                PrintDesktop(m_streams.transcript);
                return answered({});
            }
            return answered(ScriptRuntime(args, m_streams.transcript));
        }};
}
