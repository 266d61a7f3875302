/*
 * Runs the tab rail commands against the simulated desktop and writes what happened to a stream.
 * Decorating a tab goes through the plug-in's IQuelvoHub interface, while printing the rail and
 * opening "More" look up the rail's window anew on every call. Both of these rely on RailButtons,
 * which turns the flat element list into buttons with their parts. No state is kept here between
 * commands, but the menu script and the list of shown menus belong to the simulation, so their
 * order around the click matters.
 */
#include "tabrailcommands.h"

#include <cstdint>
#include <optional>

#include "com/bstr.h"
#include "com/comptr.h"
#include "host/quelvohub.h"
#include "hresultnames.h"
#include "menuchoice.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "plekcoreutils/stringutils.h"
#include "simulatedclient.h"
#include "wholenumber.h"
#include "win32/gdisim.h"
#include "win32/menusim.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
constexpr int kHubScreen = 20115;
constexpr int kRail = 20162;
constexpr UINT kTabButton = 20169;
constexpr UINT kMoreButton = 20850;
constexpr UINT kBadge = 22258;
constexpr UINT kBadgeNumber = 20195;
constexpr UINT kTextIcon = 24001;
constexpr const char* kNoHub = "the plug-in serves no IQuelvoHub (load or init first)";
constexpr const char* kDecorationUsage = "usage: tab badge ID N | tab text ID TEXT | tab icon ID ADDRESS";
constexpr const char* kNoRail = "there is no tab rail (sign in first)";
constexpr const char* kMoreUsage = "usage: more [choose N] (N counted from 1)";

std::string Utf8(const std::wstring& text) { return PlekCoreUtils::toString(text); }
com::Bstr Wide(const std::string& text) {
    return com::Bstr(std::wstring_view(PlekCoreUtils::toWideString(text)));
}

// Parses in 64 bits and checks the range before narrowing, so the cast cannot alter the value: as
// a DWORD, "4294967296" is refused instead of becoming 0. The limits passed must themselves fit
// Number.
template <class Number>
std::optional<Number> Within(const std::string& text, std::int64_t low, std::int64_t high) {
    const std::optional<std::int64_t> number = WholeNumber<std::int64_t>(text);
    if (!number || *number < low || *number > high) {
        return std::nullopt;
    }
    return static_cast<Number>(*number);
}

// Descends from the hub window to the hub screen to the rail, and yields null as soon as one step
// finds nothing. Callers report that as kNoRail.
HVEXAWND Rail() {
    const HVEXAWND hubWindow = OQ::sim::findDialog(kHubWindowTemplate);
    const HVEXAWND hubScreen = hubWindow != nullptr ? vexaGetDlgItem(hubWindow, kHubScreen) : nullptr;
    return hubScreen != nullptr ? vexaGetDlgItem(hubScreen, kRail) : nullptr;
}

// The rail's buttons (tabs and "More") with the elements inside each, in rail order.
struct RailButton {
    OQ::sim::ElementSnapshot button;
    std::vector<OQ::sim::ElementSnapshot> parts;
};

// Relies on the list naming a button before the elements inside it: whatever does not hang
// directly under the rail goes to the latest button found. Elements ahead of the first button are
// dropped.
std::vector<RailButton> RailButtons(HVEXAWND rail) {
    std::vector<RailButton> buttons;
    for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(rail)) {
        if (element.parent == rail && (element.number == kTabButton || element.number == kMoreButton)) {
            buttons.push_back({element, {}});
        } else if (!buttons.empty() && element.parent != rail) {
            buttons.back().parts.push_back(element);
        }
    }
    return buttons;
}

// The result points into button.parts, so it must not outlive the button or a change to that
// vector. The first match wins; null means that there is none.
const OQ::sim::ElementSnapshot* PartOf(const RailButton& button, UINT number) {
    for (const OQ::sim::ElementSnapshot& part : button.parts) {
        if (part.number == number) {
            return &part;
        }
    }
    return nullptr;
}

// The badge as the button shows it: its number, "(no number)" for the picture alone, or
// nothing when hidden.
std::string BadgeOf(const RailButton& button) {
    const OQ::sim::ElementSnapshot* badge = PartOf(button, kBadge);
    if (badge == nullptr || !badge->visible) {
        return {};
    }
    const OQ::sim::ElementSnapshot* number = PartOf(button, kBadgeNumber);
    // A missing, a hidden and an empty number are all reported alike, as the badge's picture
    // alone.
    if (number == nullptr || !number->visible || number->text.empty()) {
        return " badge (no number)";
    }
    return " badge " + Utf8(number->text);
}

void PrintButton(const RailButton& button, std::ostream& out) {
    // The tab's name is taken from the button's hint, not from its text.
    out << "  \"" << Utf8(button.button.hint) << "\"" << BadgeOf(button);
    if (const OQ::sim::ElementSnapshot* textIcon = PartOf(button, kTextIcon);
        textIcon != nullptr && textIcon->visible) {
        out << " text icon \"" << Utf8(textIcon->text) << "\"";
    }
    out << (button.button.check != 0 ? " checked" : "") << "\n";
}

// An entry of the "More" menu: its text, its check mark, what its bitmap shows.
void PrintEntry(std::size_t position, const win32::sim::MenuItemSnapshot& item, std::ostream& out) {
    out << "  " << position << " \"" << LabelAsShown(item.text) << "\"";
    if ((item.state & MFS_CHECKED) != 0) {
        out << " checked";
    }
    if (const auto bitmap = win32::sim::bitmap(item.bitmap)) {
        for (const win32::sim::GdiBlend& blend : bitmap->blends) {
            // A blend that starts at the bitmap's left edge is taken for the tick; one placed
            // further right prints nothing.
            out << (blend.destination.left == 0 ? " tick" : "");
        }
        for (const win32::sim::GdiText& text : bitmap->texts) {
            out << " badge " << Utf8(text.text);
        }
    }
    out << "\n";
}

}  // namespace

// DecorateHubTab treats every word other than "badge" and "text" as "icon", so a caller has to ask
// here first.
bool IsTabDecoration(const std::string& word) { return word == "badge" || word == "text" || word == "icon"; }

std::string DecorateHubTab(IUnknown* plugin, const host::sim::SimHost& host, const std::string& arguments,
                           std::ostream& out) {
    const std::vector<std::string> words = SplitCommandLine(arguments, 2);
    const std::optional<DWORD> tabId =
        words.size() == 3 ? Within<DWORD>(words[1], 0, UINT32_MAX) : std::nullopt;
    const std::optional<INT> count =
        words.size() == 3 && words[0] == "badge" ? Within<INT>(words[2], INT32_MIN, INT32_MAX) : std::nullopt;
    // A tab ID exists only when there are three words, so the test order keeps words[0] from being
    // read in an empty list. The count is demanded for "badge" alone, and it may be negative.
    if (!tabId || (words[0] == "badge" && !count)) {
        return kDecorationUsage;
    }
    com::ComPtr<IQuelvoHub> hub;
    if (plugin != nullptr) {
        // The HRESULT is not looked at: a hub that is still empty covers both a missing plug-in
        // and a refused interface.
        plugin->QueryInterface(IQuelvoHub::iid, hub.ReleaseAndGetVoidAddressOf());
    }
    if (!hub) {
        return kNoHub;
    }
    const DWORD hubId = host.registeredHubId();
    const com::Bstr text = Wide(words[2]);
    HRESULT result = S_OK;
    if (words[0] == "badge") {
        result = hub->setHubTabBadge(hubId, *tabId, *count);
    } else if (words[0] == "text") {
        result = hub->setHubTabText(hubId, *tabId, text.Get());
    } else {
        result = hub->setHubTabIcon(hubId, *tabId, nullptr, text.Get(), 0, nullptr);
    }
    const char* call = words[0] == "badge"  ? "setHubTabBadge("
                       : words[0] == "text" ? "setHubTabText("
                                            : "setHubTabIcon(";
    // A failing HRESULT is part of the output, not an error of the command; the returned text is
    // kept for bad arguments or a missing hub.
    out << "IQuelvoHub::" << call << *tabId << ", " << words[2] << "): " << HResultName(result) << "\n";
    return {};
}

std::string PrintRail(std::ostream& out) {
    const HVEXAWND rail = Rail();
    if (rail == nullptr) {
        return kNoRail;
    }
    const std::vector<RailButton> buttons = RailButtons(rail);
    std::size_t shown = 0;
    for (const RailButton& button : buttons) {
        shown += button.button.number == kTabButton && button.button.visible ? 1 : 0;
    }
    // One button is taken off the total for "More": five tabs, three of them visible, make six
    // buttons and print "3 of 5". The empty test keeps the unsigned subtraction from wrapping
    // around.
    out << "rail: " << shown << " of " << buttons.size() - (buttons.empty() ? 0 : 1) << " tabs shown\n";
    for (const RailButton& button : buttons) {
        if (button.button.number == kTabButton && button.button.visible) {
            PrintButton(button, out);
        }
    }
    // A second pass puts "More" after the tabs, wherever it stands in the list.
    for (const RailButton& button : buttons) {
        if (button.button.number != kMoreButton) {
            continue;
        }
        if (!button.button.visible) {
            out << "  More hidden\n";
        } else {
            out << "  More" << BadgeOf(button) << (button.button.check != 0 ? " checked" : "") << "\n";
        }
    }
    return {};
}

std::string OpenMoreMenu(const std::string& arguments, std::ostream& out) {
    const std::vector<std::string> words =
        arguments.empty() ? std::vector<std::string>() : SplitCommandLine(arguments, 0);
    const std::optional<UINT> choice =
        words.size() == 2 && words[0] == "choose" ? Within<UINT>(words[1], 1, UINT32_MAX) : std::nullopt;
    // No words at all is the plain press; anything else must be a complete "choose N", so "choose
    // 0" gets the usage text.
    if (!words.empty() && !choice) {
        return kMoreUsage;
    }
    const HVEXAWND rail = Rail();
    if (rail == nullptr) {
        return kNoRail;
    }
    HVEXAWND more = nullptr;
    for (const RailButton& button : RailButtons(rail)) {
        // Only the handle is copied out, because the snapshots are gone once the loop ends.
        more = button.button.number == kMoreButton ? button.button.handle : more;
    }
    // Entry N's command is its position.
    win32::sim::scriptPopupMenu(choice ? ChoiceScript(std::to_string(*choice))
                                       : win32::sim::PopupMenuScript{});
    // The list still holds menus from earlier commands, so only a growth in its size shows that
    // this click opened one.
    const std::size_t shownBefore = win32::sim::shownPopupMenus().size();
    if (more == nullptr || !OQ::sim::click(more)) {
        // An answer nobody used is taken back, or a later popup menu could receive it.
        win32::sim::withdrawPopupMenuScript();
        return "the user cannot press More (it is hidden)";
    }
    const std::vector<win32::sim::ShownPopupMenu> shown = win32::sim::shownPopupMenus();
    if (shown.size() == shownBefore) {
        win32::sim::withdrawPopupMenuScript();
        out << "More: no menu\n";
        return {};
    }
    const std::optional<win32::sim::MenuSnapshot> menu = win32::sim::menu(shown.back().menu);
    // Without a snapshot the count is 0, so the loop below never touches the empty optional.
    const std::size_t entries = menu ? menu->items.size() : 0;
    out << "More menu: " << entries << " entries\n";
    for (std::size_t position = 0; position < entries; ++position) {
        // Printed positions start at 1 to match the N that "more choose N" accepts.
        PrintEntry(position + 1, menu->items[position], out);
    }
    // Entry commands start at 1, which leaves 0 free to mean that nothing was chosen.
    if (shown.back().chosen == 0) {
        out << "dismissed\n";
    } else {
        out << "chose " << shown.back().chosen << "\n";
    }
    return {};
}

void SimulatedClient::defineTabRailCommands() {
    m_commands["rail"] = {"rail", "what the hub screen's tab rail shows", 0, 0, [this](const auto&) {
                              return answered(PrintRail(m_streams.transcript));
                          }};
    // "choose N" arrives as one string in args[0] and is split by OpenMoreMenu; without arguments
    // an empty string stands for the plain press. The handlers capture this, so they must not be
    // run after the client is gone.
    m_commands["more"] = {
        "more [choose N]", "the user opens More (and chooses entry N)", 0, 1, [this](const auto& args) {
            return answered(OpenMoreMenu(args.empty() ? std::string() : args[0], m_streams.transcript));
        }};
}
