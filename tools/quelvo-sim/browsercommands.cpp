/*
 * Carries out the simulated client's browser, bootstrap and single sign-on commands on the
 * simulated browser engines and framework. The methods of BrowserCommands print to the stream they
 * are given and return an empty string when done, or else the message that says why not. A command
 * that loads a page notes the number of page results first, starts the navigation and then lets
 * the client run until that number changes. The object also owns the temporary folders for the
 * browser data and the bootstrap file and removes them in its destructor. Addresses are shortened
 * to their origin or cut before the query when a command reports them.
 */
#include "browsercommands.h"

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <system_error>

#include "cefwrapper/sim.h"
#include "host/quelvoselectioncontextstruct.h"
#include "plekcoreutils/sim.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadpoolsim.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/sim.h"
#include "qarn/simsystemservice.h"
#include "quelvoutils/sim.h"
#include "simulatedclient.h"
#include "webbrowser/sim.h"
#include "webviewbackend/sim.h"
#include "wholenumber.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// Longer than a page's fetch with its five redirects can take.
constexpr std::chrono::seconds kPageTimeout{40};
// Bounds the waiting for a page, so that a pool which keeps falling idle without bringing a result
// cannot hold the command for good.
constexpr int kMostRounds = 8;
// Used for printing. PopOut compares with a wide literal of the same name, so the two have to be
// changed together.
constexpr char kPopOutClass[] = "BrowserWndClass";

// Gives null when there is no system service or it has no life cycle, and callers test for that.
// The pointer does not own anything and holds good while the framework keeps its service.
QarnUnified::sim::SimLifeCycle* LifeCycle(QarnUnified::sim::SimServiceFactory& framework) {
    const auto system = std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        framework.getService(QarnUnified::SystemService::TypeName));
    return system ? system->lifeCycle().get() : nullptr;
}

// The scheme, host and port of an address: no answer shows more of it ("about:blank"
// shows whole).
std::string Origin(const std::string& url) {
    if (url == "about:blank") {
        return url;
    }
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        // An address without "://" is cut after its first colon, so "mailto:a@b" gives "mailto:"
        // and a text without a colon gives an empty string.
        return url.substr(0, url.find(':') == std::string::npos ? 0 : url.find(':') + 1);
    }
    // The search starts behind "://" so that its own slashes do not end the origin. With nothing
    // found, the whole address is kept.
    std::string origin = url.substr(0, url.find_first_of("/?#", scheme + 3));
    const std::size_t at = origin.rfind('@');
    return at == std::string::npos ? origin : origin.substr(0, scheme + 3) + origin.substr(at + 1);
}

// The address without its query and fragment.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// Returns an empty string when the folder cannot be made, which callers must test before building
// a path from it.
std::string MakePrivateFolder(const char* name) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::string pattern = (base / (std::string("quelvo-sim-") + name + "-XXXXXX")).string();
    // mkdtemp replaces the X characters inside the buffer it is given, so pattern itself holds the
    // final name afterwards.
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();  // mode 0700
}

std::string HandleText(HWND window) {
    std::ostringstream text;
    text << "0x" << std::hex << reinterpret_cast<std::uintptr_t>(window);
    return text.str();
}

// Returns a copy of the window's state at this moment, or nothing when the handle is not among the
// current windows.
std::optional<win32::sim::WindowSnapshot> WindowOf(HWND handle) {
    for (const win32::sim::WindowSnapshot& window : win32::sim::windows()) {
        if (window.handle == handle) {
            return window;
        }
    }
    return std::nullopt;
}

std::optional<win32::sim::WindowSnapshot> PopOut() {
    for (const win32::sim::WindowSnapshot& window : win32::sim::windows()) {
        if (window.className == L"BrowserWndClass") {
            return window;
        }
    }
    return std::nullopt;
}

// The engine that was sent to an address last: "ie", "cef" or "none".
// The web view's engine once its browser has loaded a page; else the engine that
// navigated last.
std::string EngineInUse() {
    const auto webView = webviewbackend::sim::browsers();
    // The newest web view wins regardless of when the other engines navigated, as long as it is
    // open and has navigated. Once it is closed, the choice falls back to the other two.
    if (!webView.empty() && !webView.back().closed && !webView.back().navigations.empty()) {
        return "wv2";
    }
    const auto ie = webbrowser::sim::navigations();
    const auto cef = CefWrapper::sim::navigations();
    if (ie.empty() && cef.empty()) {
        return "none";
    }
    if (cef.empty()) {
        return "ie";
    }
    // Both engines keep their navigations in order, so comparing the last ones is enough. Equal
    // times go to "ie".
    return ie.empty() || cef.back().when > ie.back().when ? "cef" : "ie";
}

// Writes no line end, because printState continues the same line with the page's address and
// status.
void PrintWindow(HWND handle, std::ostream& out) {
    const auto window = WindowOf(handle);
    if (!window) {
        out << "no window";
        return;
    }
    const auto popout = PopOut();
    out << "window " << HandleText(handle) << " " << (window->visible ? "visible" : "hidden") << " "
        << (window->rect.right - window->rect.left) << "x" << (window->rect.bottom - window->rect.top)
        << (popout && window->parent == popout->handle ? " in the pop-out window" : " in the hub window");
}

template <class Cookie>
std::string CookieList(const std::vector<Cookie>& cookies) {
    std::string text;
    for (const Cookie& cookie : cookies) {
        text += " " + cookie.name + (cookie.hostOnly ? "@" : "@.") + cookie.domain;
    }
    return text.empty() ? " none" : text;
}

std::size_t ScriptsRun() {
    const auto calls = webbrowser::sim::calls();
    // The engine's calls are recorded as text, so scripts are found by the start of the entry. The
    // open bracket keeps out calls whose name merely begins the same way.
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("run_script("); }));
}

std::size_t EcmRuns() {
    const auto runs = pluginutils::sim::commandRuns();
    return static_cast<std::size_t>(std::count_if(
        runs.begin(), runs.end(), [](const auto& run) { return run.name == "ConnectToEcmCommand"; }));
}

// A status in decimal, or in hexadecimal after "0x" (an engine's 32-bit status).
std::optional<long> StatusNumber(const std::string& text) {
    if (!text.starts_with("0x") && !text.starts_with("0X")) {
        return WholeNumber<long>(text);
    }
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data() + 2, end, value, 16);
    // Rejects a bare "0x", a value above 32 bits such as 0x1FFFFFFFF, and trailing characters as
    // in "0x12g", where the parsing stops before the end.
    if (text.size() == 2 || problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return static_cast<long>(value);
}

}  // namespace

BrowserCommands::BrowserCommands(QarnUnified::sim::SimServiceFactory& framework,
                                 std::function<void()> letClientRun)
    : m_framework(framework),
      m_letClientRun(std::move(letClientRun)),
      m_dataFolder(MakePrivateFolder("browser")) {
    // If no folder could be made, the cache location is left as it was and printState reports no
    // clean-up marker.
    if (!m_dataFolder.empty()) {
        quelvoutils::sim::setUserFolder(quelvoutils::sim::UserFolder::EdgeCache, m_dataFolder);
    }
}

BrowserCommands::~BrowserCommands() {
    // The overload with an error code keeps remove_all from throwing, which would end the program
    // when it happens in a destructor.
    std::error_code ignored;
    for (const std::string& folder : {m_dataFolder, m_bootstrapFolder}) {
        if (!folder.empty()) {
            std::filesystem::remove_all(folder, ignored);
        }
    }
    // Clears the setting so that it does not go on naming a folder that has just been removed.
    // Nothing was set if the folder was never made.
    if (!m_bootstrapFolder.empty()) {
        PlekCoreUtils::sim::setBootstrapDirectory({});
    }
}

std::string BrowserCommands::browser(const std::vector<std::string>& arguments, std::ostream& out) {
    if (arguments.empty()) {
        return printState(out);
    }
    // What follows the first word arrives as one string and is split at white space here: for
    // "cookies delete A B" arguments[1] is "delete A B" and gives three words.
    std::istringstream words(arguments.size() > 1 ? arguments[1] : std::string());
    std::vector<std::string> rest{std::istream_iterator<std::string>(words),
                                  std::istream_iterator<std::string>()};
    if (arguments[0] == "follow" && rest.size() == 1) {
        return follow(rest[0], out);
    }
    if (arguments[0] == "fail" && rest.size() == 1) {
        return fail(rest[0], out);
    }
    // At least one address has to follow "delete"; without one the usage text is returned.
    if (arguments[0] == "cookies" && rest.size() >= 2 && rest[0] == "delete") {
        return deleteCookies({rest.begin() + 1, rest.end()}, out);
    }
    return "usage: browser | browser follow URL | browser fail STATUS|start | browser cookies delete URL...";
}

std::string BrowserCommands::printState(std::ostream& out) const {
    const std::string engine = EngineInUse();
    out << "browser engine: " << engine << "\n";
    // The three loops stay separate because the engines' records differ: one has a zoom and
    // another a zoom level, and the web view's address is a wide string that is converted first.
    for (const auto& page : webbrowser::sim::browsers()) {
        out << "browser ie: ";
        PrintWindow(page.window, out);
        out << ", page " << (page.url.empty() ? "none" : Origin(page.url)) << " status " << page.status
            << ", " << page.pageBytes << " bytes, zoom " << page.zoom << "\n";
    }
    for (const auto& page : CefWrapper::sim::browsers()) {
        out << "browser cef: ";
        PrintWindow(page.window, out);
        out << ", page " << (page.url.empty() ? "none" : Origin(page.url)) << " status " << page.status
            << ", " << page.pageBytes << " bytes, zoom level " << page.zoomLevel << "\n";
    }
    for (const auto& page : webviewbackend::sim::browsers()) {
        out << "browser wv2: ";
        PrintWindow(page.window, out);
        out << ", page " << (page.url.empty() ? "none" : Origin(PlekCoreUtils::toString(page.url)))
            << " status " << page.status << ", " << page.htmlBytes << " bytes, zoom " << page.zoom
            << (page.closed ? ", closed" : "") << "\n";
    }
    if (const auto popout = PopOut()) {
        out << "browser placement: popped out (" << kPopOutClass << "), "
            << (popout->visible ? "visible" : "hidden") << "\n";
    } else {
        out << "browser placement: inside the hub window\n";
    }
    out << "browser cookies: ie" << CookieList(webbrowser::sim::cookies()) << "; cef"
        << CookieList(CefWrapper::sim::cookies()) << "\n";
    out << "browser scripts run: " << ScriptsRun() << "\n";
    // The folder is tested first, as an empty name would turn the path into "/cleanup.dat" at the
    // root of the file system.
    const bool marker = !m_dataFolder.empty() && std::filesystem::exists(m_dataFolder + "/cleanup.dat");
    out << "browser clean-up marker: " << (marker ? "present" : "none") << ", CEF cache marked for reset "
        << CefWrapper::sim::cacheResetMarks() << " times\n";
    out << "browser ConnectToEcmCommand runs: " << EcmRuns() << "\n";
    return {};
}

// Callers use the number as a mark: they take it before a navigation and look for a difference
// later. Without a life cycle it stays 0, so no difference is ever seen.
std::size_t BrowserCommands::pageResults() const {
    QarnUnified::sim::SimLifeCycle* const lifeCycle = LifeCycle(m_framework);
    return lifeCycle != nullptr ? lifeCycle->navigationResults().size() : 0;
}

// The page is fetched on the pool and reported through the UI queue: the client runs
// until the framework has it, waiting on the pool's own signal between the rounds.
void BrowserCommands::runUntilPageLoaded(std::size_t before) {
    for (int round = 0; round < kMostRounds && pageResults() == before; ++round) {
        m_letClientRun();
        // The client may have received the result in this round, and then there is nothing to wait
        // for. A wait that ends without the pool being idle gives up at once and leaves the
        // remaining rounds out.
        if (pageResults() != before || !PlekCoreUtils::sim::waitForPoolIdle(kPageTimeout)) {
            break;
        }
    }
    // One more run after the loop, whichever way it ended, handles what was queued along with or
    // behind the result.
    m_letClientRun();
}

std::string BrowserCommands::follow(const std::string& url, std::ostream& out) {
    // Taken before the link is followed; a result that came in during the call would otherwise be
    // counted as old and waited for in vain.
    const std::size_t before = pageResults();
    const std::string engine = EngineInUse();
    // With no engine in use yet ("none") the call goes to the last branch, which then decides
    // whether there is a page to follow from.
    const bool followed = engine == "wv2"   ? webviewbackend::sim::follow(PlekCoreUtils::toWideString(url))
                          : engine == "cef" ? CefWrapper::sim::follow(url)
                                            : webbrowser::sim::follow(url);
    if (!followed) {
        return "browser follow: no page shown offers a link or a form to " + WithoutQuery(url);
    }
    out << "browser followed " << Origin(url) << "\n";
    runUntilPageLoaded(before);
    return {};
}

std::string BrowserCommands::fail(const std::string& status, std::ostream& out) {
    if (status == "start") {
        // This failure is set for one engine, whereas a status below is set for two, since it is
        // not known which of them loads the next page.
        webbrowser::sim::failNavigationStarts(1);
        out << "browser: the next navigation cannot start\n";
        return {};
    }
    const std::optional<long> number = StatusNumber(status);
    if (!number) {
        return "usage: browser fail STATUS|start (a status in decimal or 0x hexadecimal)";
    }
    webbrowser::sim::failNextPage(*number);
    // This engine takes an int. Where long has 64 bits, 0x80004005 is 2147500037 as a long and
    // becomes -2147467259 here, the same 32 bits read as a signed number.
    CefWrapper::sim::failNextLoad(static_cast<int>(*number));
    out << "browser: the next page fails with " << status << "\n";
    return {};
}

// The command's "urls" is the address of the list, which lives until the command returns.
std::string BrowserCommands::deleteCookies(const std::vector<std::string>& urls, std::ostream& out) {
    auto context = std::make_shared<QuelvoSelectionContextStruct>();
    // The vector's address travels as an integer, so the command has to cast it back to a pointer
    // to exactly this type; the compiler cannot check the agreement.
    context->numberArguments[L"urls"] = reinterpret_cast<LONG_PTR>(&urls);
    const bool ran =
        pluginutils::CommandManager::instance()->runCommandByName("DeleteBrowserCookie", context);
    if (!ran) {
        return "browser cookies: no DeleteBrowserCookie command is registered";
    }
    out << "DeleteBrowserCookie ran with " << urls.size()
        << (urls.size() == 1 ? " address\n" : " addresses\n");
    m_letClientRun();
    return {};
}

std::string BrowserCommands::bootstrap(const std::string& key, const std::string& value, std::ostream& out) {
    // The folder is made at the first key and then kept, so later keys go to the same file.
    if (m_bootstrapFolder.empty()) {
        m_bootstrapFolder = MakePrivateFolder("bootstrap");
        if (m_bootstrapFolder.empty()) {
            return "bootstrap: the bootstrap directory could not be made";
        }
        PlekCoreUtils::sim::setBootstrapDirectory(m_bootstrapFolder);
    }
    const auto kept = std::find_if(m_bootstrap.begin(), m_bootstrap.end(),
                                   [&](const auto& entry) { return entry.first == key; });
    // A known key keeps its place and gets the new value; a new one goes to the end. Setting A=1,
    // B=2 and A=3 leaves A=3 before B=2.
    if (kept != m_bootstrap.end()) {
        kept->second = value;
    } else {
        m_bootstrap.emplace_back(key, value);
    }
    // The file is emptied and written anew from m_bootstrap each time, so it has one line per key
    // and earlier keys are not lost.
    std::ofstream file(m_bootstrapFolder + "/" + std::string(PlekCoreUtils::sim::BootstrapFileName),
                       std::ios::trunc);
    for (const auto& [name, text] : m_bootstrap) {
        file << name << "=" << text << "\n";
    }
    if (!file) {
        return "bootstrap: the bootstrap file could not be written";
    }
    out << "bootstrap " << key << " = " << value << "\n";
    return {};
}

std::string BrowserCommands::sso(const std::string& rest, std::ostream& out) {
    constexpr const char* kUsage =
        "usage: framework sso navigate URL [CALLER] | show [CALLER] | hide [CALLER] | finishAt URL | results";
    QarnUnified::sim::SimLifeCycle* const lifeCycle = LifeCycle(m_framework);
    if (lifeCycle == nullptr) {
        return "the framework has no system service";
    }
    std::istringstream words(rest);
    std::vector<std::string> args{std::istream_iterator<std::string>(words),
                                  std::istream_iterator<std::string>()};
    if (args.empty()) {
        return kUsage;
    }
    // The optional caller follows the address for "navigate" and the word itself otherwise: index
    // 2 in "navigate URL 7", index 1 in "show 7".
    const std::size_t callerAt = args[0] == "navigate" ? 2 : 1;
    // A missing caller means the default one, while a text that is no number gives an empty
    // optional. For "finishAt" this tries to read the address as a number, which does no harm
    // because the result is ignored there.
    const std::optional<int> caller =
        args.size() > callerAt ? WholeNumber<int>(args[callerAt]) : DefaultCallerId;
    const bool requestsBrowser = args[0] == "navigate" || args[0] == "show" || args[0] == "hide";
    // Too few words means "navigate" without its address, and too many means words after the
    // caller. Passing this test is what makes args[1] and *caller valid below.
    if (requestsBrowser && (!caller || args.size() > callerAt + 1 || args.size() < callerAt)) {
        return kUsage;
    }
    if (args[0] == "navigate") {
        const std::size_t before = pageResults();
        if (!lifeCycle->navigateBrowser(args[1], *caller)) {
            return "framework sso: the framework holds no browser";
        }
        out << "framework sso navigate " << Origin(args[1]) << " (caller " << *caller << ")\n";
        runUntilPageLoaded(before);
        return {};
    }
    if (args[0] == "show" || args[0] == "hide") {
        const bool held =
            args[0] == "show" ? lifeCycle->showBrowser(*caller) : lifeCycle->hideBrowser(*caller);
        // False from the life cycle means that it has no browser to show or hide, just as for the
        // navigation above.
        if (!held) {
            return "framework sso: the framework holds no browser";
        }
        out << "framework sso " << args[0] << " (caller " << *caller << ")\n";
        return {};
    }
    if (args[0] == "finishAt" && args.size() == 2) {
        lifeCycle->finishAt(args[1]);
        out << "framework sso finishes at " << WithoutQuery(args[1]) << "\n";
        return {};
    }
    if (args[0] == "results" && args.size() == 1) {
        const auto results = lifeCycle->navigationResults();
        if (results.empty()) {
            out << "framework sso: no page results\n";
        }
        // The results are listed from the first on and are not cleared, so asking again repeats
        // them.
        for (const auto& result : results) {
            out << "framework sso result " << result.result << " " << WithoutQuery(result.url) << " ("
                << result.htmlBytes << " bytes)\n";
        }
        return {};
    }
    return kUsage;
}

void SimulatedClient::defineBrowserCommands() {
    m_commands["browser"] = {
        "browser [follow URL | fail STATUS|start | cookies delete URL...]",
        "print the browser engines' state; the user follows a link or sends a form; the next "
        "page fails; another plug-in deletes cookies",
        0, 2, [this](const auto& args) {
            return answered(m_browser.browser(args, m_streams.transcript));
        }};
    m_commands["bootstrap"] = {
        "bootstrap KEY VALUE", "set a key of the client's bootstrap property file", 2, 2,
        [this](const auto& args) {
            // Both arguments are read without a test of their number, so this relies on the bounds
            // 2, 2 given above. The browser command takes from none to two and looks at the number
            // itself.
            return answered(m_browser.bootstrap(args[0], args[1], m_streams.transcript));
        }};
}
