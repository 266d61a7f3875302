/*
 * Runs the commands by which the host and the desktop act on the plug-in's hub.
 * SimulatedClient::defineHubCommands enters each command in the client's table; its handler calls
 * a function that reads the arguments, fetches the hub interface where it needs one, makes the
 * call and writes the outcome to the transcript. Arguments are checked before the interface is
 * fetched, so a usage error is reported even with no plug-in loaded. A failing HRESULT still
 * counts as a command that ran: it is printed, and the returned text stays empty.
 */
#include "hubcommands.h"

#include <optional>
#include <set>

#include "com/bstr.h"
#include "com/sim.h"
#include "host/quelvohub.h"
#include "hresultnames.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "plekcoreutils/stringutils.h"
#include "signoutcommands.h"
#include "simulatedclient.h"
#include "tabrailcommands.h"
#include "wholenumber.h"
#include "win32/activation.h"
#include "win32/iconsim.h"
#include "win32/module.h"
#include "win32/sim.h"
#include "win32/window.h"
#include "windowcommands.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
constexpr const char* kNoHub = "the plug-in serves no IQuelvoHub (load or init first)";
constexpr const char* kTabUsage =
    "usage: tab add ID TITLE [DOCKPICTURE] | tab remove ID | tab select ID | tab badge ID N | tab text ID "
    "TEXT | "
    "tab icon ID ADDRESS";

// Reads into 64 bits first, so a number outside the 32-bit range is refused rather than wrapped:
// "2147483648" gives nothing, not -2147483648.
std::optional<INT> Int(const std::string& text) {
    const std::optional<std::int64_t> number = WholeNumber<std::int64_t>(text);
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<INT>(*number);
}

// The unsigned counterpart of Int: 0 to 4294967295 pass, while "-1" gives nothing instead of
// turning into 4294967295.
std::optional<DWORD> Id(const std::string& text) {
    const std::optional<std::int64_t> number = WholeNumber<std::int64_t>(text);
    if (!number || *number < 0 || *number > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<DWORD>(*number);
}

// The plug-in's hub interface, held for one call.
class Hub {
public:
    // m_hub stays null when there is no plug-in or it does not serve the interface, so callers
    // test the object before using -> or get(), which do not check.
    explicit Hub(IUnknown* plugin) {
        if (plugin != nullptr) {
            plugin->QueryInterface(IQuelvoHub::iid, reinterpret_cast<void**>(&m_hub));
        }
    }
    // Gives back the reference that QueryInterface added.
    ~Hub() {
        if (m_hub != nullptr) {
            m_hub->Release();
        }
    }
    // A copy would hold the same pointer without a reference of its own, and the two destructors
    // would release it twice.
    Hub(const Hub&) = delete;
    Hub& operator=(const Hub&) = delete;
    IQuelvoHub* operator->() const { return m_hub; }
    IQuelvoHub& get() const { return *m_hub; }
    explicit operator bool() const { return m_hub != nullptr; }

private:
    IQuelvoHub* m_hub = nullptr;
};

// The view points into a temporary wide string that lasts until the Bstr has been constructed, so
// the view must not be kept beyond this expression.
com::Bstr Wide(const std::string& text) {
    return com::Bstr(std::wstring_view(PlekCoreUtils::toWideString(text)));
}

std::string AddTab(IQuelvoHub& hub, DWORD hubId, DWORD tabId, const std::vector<std::string>& words,
                   std::ostream& out) {
    // HubTab has already run Id on the fourth word, which is why the result is dereferenced
    // without a test. With three words the picture is 0.
    const UINT dockPicture = words.size() > 3 ? *Id(words[3]) : 0;
    // Both texts are the plug-in's from here on: it frees them.
    const HRESULT result = hub.addHubTab(hubId, 0, tabId, 0, Wide(words[2]).Detach(), nullptr, 0, dockPicture,
                                         nullptr, FALSE, 0, FALSE);
    out << "IQuelvoHub::addHubTab(" << tabId << ", " << words[2] << ", " << dockPicture
        << "): " << HResultName(result) << "\n";
    return {};
}

}  // namespace

void MakeShownHubWindowsTaskbarButton() {
    static std::set<HWND> made;  // the shell's buttons, as long as the simulated desktop lives
    const HVEXAWND dialog = OQ::sim::findDialog(kHubWindowTemplate);
    const HWND window = dialog != nullptr ? vexaGetHWND(dialog) : nullptr;
    // The insertion comes last on purpose: a window that is still hidden is not recorded, so a
    // later call can make its button once it shows. A window already in the set fails the
    // insertion and gets no second button.
    if (window == nullptr || IsWindowVisible(window) == FALSE || !made.insert(window).second) {
        return;
    }
    com::sim::recreateTaskbarButton(window);
}

std::string SetPanelBadge(IUnknown* plugin, const host::sim::SimHost& host,
                          const std::vector<std::string>& arguments, std::ostream& out) {
    const std::optional<DWORD> panel = Id(arguments[0]);
    const std::optional<INT> count = Int(arguments[1]);
    if (!panel || !count) {
        return "usage: badge PANEL N (numbers)";
    }
    const Hub hub(plugin);
    if (!hub) {
        return kNoHub;
    }
    // The interface takes the count before the panel, the reverse of the command's order: `badge 3
    // 7` passes 7 and then 3.
    const HRESULT result = hub->addBadgeToTaskbarIcon(host.registeredHubId(), *count, *panel, 0);
    out << "IQuelvoHub::addBadgeToTaskbarIcon(" << *count << ", " << *panel << "): " << HResultName(result)
        << "\n";
    return {};
}

// The answer is the outcome: 1 when the button flashes.
std::string FlashHub(IUnknown* plugin, const host::sim::SimHost& host, std::ostream& out) {
    const Hub hub(plugin);
    if (!hub) {
        return kNoHub;
    }
    const HRESULT result = hub->flashTaskbarIcon(host.registeredHubId());
    // Printed as a number because 1 means flashing here, and HResultName would show that value as
    // S_FALSE.
    out << "IQuelvoHub::flashTaskbarIcon: " << result << (result == 1 ? " (flashing)" : " (not flashing)")
        << "\n";
    return {};
}

std::string BringToFront(const std::string& window, std::ostream& out) {
    // Handled before the window lookup, so "none" is a reserved word and cannot name a window.
    if (window == "none") {
        win32::sim::activateByUser(nullptr);
        out << "foreground: none\n";
        return {};
    }
    std::string problem;
    const HWND target = FindNamedWindow(window, problem);
    // FindNamedWindow explains a failed lookup in `problem`, which becomes this command's answer.
    if (target == nullptr) {
        return problem;
    }
    win32::sim::activateByUser(target);
    // The active window is read back after the activation, so the transcript tells whether the
    // target really became active and not just what was asked for.
    out << "foreground: " << window << ", active: " << (GetActiveWindow() == target ? "yes" : "no") << "\n";
    return {};
}

std::string SetTrayStatus(IUnknown* plugin, const std::vector<std::string>& arguments, std::ostream& out) {
    // The hub id comes from the command line, not from registeredHubId() as in the other host
    // calls here, so a script can also name an id the host has not registered.
    const std::optional<DWORD> hubId = Id(arguments[0]);
    const std::optional<INT> icon = Int(arguments[1]);
    if (!hubId || !icon) {
        return "usage: trayStatus HUBID ICON [TIP] (HUBID and ICON numbers)";
    }
    const Hub hub(plugin);
    if (!hub) {
        return kNoHub;
    }
    // Without a tip the host passes no text at all.
    const com::Bstr tip = arguments.size() > 2 ? Wide(arguments[2]) : com::Bstr();
    // Get only lends the text for the call and `tip` goes on owning it, unlike the Detach in
    // AddTab. The interface takes the text before the icon, though the command has them the other
    // way round.
    const HRESULT result = hub->setTrayStatus(*hubId, tip.Get(), *icon);
    out << "IQuelvoHub::setTrayStatus(" << *hubId << ", " << *icon << "): " << HResultName(result) << "\n";
    return {};
}

std::string ShowHub(IUnknown* plugin, const host::sim::SimHost& host, const std::string& mode,
                    std::ostream& out) {
    // Only the form of the number is checked. A mode other than 0, 1 or 2 goes to the plug-in too,
    // and the transcript shows what it answers.
    const std::optional<INT> number = Int(mode);
    if (!number) {
        return "usage: showHub MODE (a number: 0 minimise, 1 restore, 2 close)";
    }
    const Hub hub(plugin);
    if (!hub) {
        return kNoHub;
    }
    const HRESULT result = hub->showHubWindow(host.registeredHubId(), *number);
    out << "IQuelvoHub::showHubWindow(" << *number << "): " << HResultName(result) << "\n";
    return {};
}

std::string SetWindowMode(QarnUnified::sim::SimServiceFactory& framework, const std::string& mode,
                          std::ostream& out) {
    if (mode != "one" && mode != "classic") {
        return "usage: mode one|classic";
    }
    // The stored word differs from the typed one: "one" becomes "Modern", "classic" becomes
    // "Classic". Only the configuration is written, so this works without a plug-in.
    const std::string value = mode == "one" ? "Modern" : "Classic";
    framework.config()->set(L"UXModelUserSet", PlekCoreUtils::toWideString(value));
    out << "UXModelUserSet = " << value << " (applies at the next sign-in)\n";
    return {};
}

std::string HubTab(IUnknown* plugin, const host::sim::SimHost& host,
                   const std::vector<std::string>& arguments, std::ostream& out) {
    // The command table hands over everything after `tab` as one argument, so the words are split
    // here.
    const std::vector<std::string> words = SplitCommandLine(arguments[0], 0);
    if (!words.empty() && IsTabDecoration(words[0])) {
        // Decorations get the unsplit line, because DecorateHubTab does its own reading of it.
        return DecorateHubTab(plugin, host, arguments[0], out);
    }
    // `tab add 5 Chat 200` gives four words: tab 5, title "Chat", dock picture 200. Without the
    // 200 there are three, and both forms pass.
    const bool add = words[0] == "add" && (words.size() == 3 || words.size() == 4);
    const bool other = (words[0] == "remove" || words[0] == "select") && words.size() == 2;
    const std::optional<DWORD> tabId = words.size() > 1 ? Id(words[1]) : std::nullopt;
    // Each form must have its exact word count, and a lone word leaves tabId empty and so ends
    // here. The check of the fourth word is what AddTab relies on when it dereferences the number.
    if ((!add && !other) || !tabId || (words.size() == 4 && !Id(words[3]))) {
        return kTabUsage;
    }
    const Hub hub(plugin);
    if (!hub) {
        return kNoHub;
    }
    const DWORD hubId = host.registeredHubId();
    if (add) {
        return AddTab(hub.get(), hubId, *tabId, words, out);
    }
    // `add` has returned by now and other words were refused above, so whatever is not "remove" is
    // "select".
    const bool remove = words[0] == "remove";
    const HRESULT result =
        remove ? hub->removeHubTab(hubId, *tabId) : hub->selectHubTab(hubId, *tabId, TRUE, false);
    out << "IQuelvoHub::" << (remove ? "removeHubTab(" : "selectHubTab(") << *tabId
        << "): " << HResultName(result) << "\n";
    return {};
}

// The handlers capture `this` and read m_plugin when they run, not when they are entered, so a
// plug-in loaded later is the one they use. The two numbers in an entry are the fewest and the
// most arguments it takes; the functions index their arguments on the strength of them.
void SimulatedClient::defineHubCommands() {
    m_commands["badge"] = {"badge PANEL N", "the host sets a panel's badge count", 2, 2,
                           [this](const auto& args) {
                               return answered(SetPanelBadge(m_plugin, m_host, args, m_streams.transcript));
                           }};
    m_commands["flash"] = {"flash", "the host flashes the task-bar button", 0, 0, [this](const auto&) {
                               return answered(FlashHub(m_plugin, m_host, m_streams.transcript));
                           }};
    m_commands["foreground"] = {"foreground HWND|none", "the desktop brings a window to the front", 1, 1,
                                [this](const auto& args) {
                                    return answered(BringToFront(args[0], m_streams.transcript));
                                }};
    m_commands["trayStatus"] = {"trayStatus HUBID ICON [TIP]", "the host's notification-area status", 2, 3,
                                [this](const auto& args) {
                                    return answered(SetTrayStatus(m_plugin, args, m_streams.transcript));
                                }};
    m_commands["showHub"] = {"showHub MODE", "the host shows the hub window (0 minimise, 1 restore, 2 close)",
                             1, 1, [this](const auto& args) {
                                 return answered(ShowHub(m_plugin, m_host, args[0], m_streams.transcript));
                             }};
    m_commands["mode"] = {"mode one|classic", "the user's window mode, applied at the next sign-in", 1, 1,
                          [this](const auto& args) {
                              return answered(SetWindowMode(m_framework, args[0], m_streams.transcript));
                          }};
    // One argument, although the usage shows several words: HubTab receives the rest of the line
    // whole and splits it itself.
    m_commands["tab"] = {
        "tab add ID TITLE [DOCKPICTURE] | tab remove ID | tab select ID | tab badge ID N | "
        "tab text ID TEXT | tab icon ID ADDRESS",
        "the host's tab operations on the hub", 1, 1, [this](const auto& args) {
            return answered(HubTab(m_plugin, m_host, args, m_streams.transcript));
        }};
}
