// The simulated client's commands on the notification area, the task-bar button and the
// user's presence: `tray`, `taskbar` and `presence`.

#include "traycommands.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "com/sim.h"
#include "menuchoice.h"
#include "oq/sim.h"
#include "plekcoreutils/stringutils.h"
#include "pluginresources/sim.h"
#include "pluginutils/menusim.h"
#include "pluginutils/sim.h"
#include "simulatedclient.h"
#include "win32/gdiplussim.h"
#include "win32/iconsim.h"
#include "win32/messages.h"
#include "win32/shellsim.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

// The host's module, whose icon resources the host names.
const HINSTANCE kHostModule = reinterpret_cast<HINSTANCE>(0x7100);
constexpr UINT kMainIconResource = 100;
// This is compared with the id of a notification icon, not with a resource. That
// StatusAvailableIcon also has the number 102 plays no part in the lookup.
constexpr UINT kNotificationIconId = 102;

// Pairs a host icon name with its resource. GiveHostIcons registers the pairs and IconName
// searches them the other way round, so one table keeps both in step.
struct HostIcon {
    const wchar_t* name;
    UINT resourceId;
};
// The presence icons, resources 101 to 107 of the host's module.
constexpr HostIcon kPresenceIcons[] = {
    {L"StatusOfflineIcon", 101},
    {L"StatusAvailableIcon", 102},
    {L"StatusAwayIcon", 103},
    {L"StatusDoNotDisturbIcon", 104},
    {L"StatusAvailableAccessiblityIcon", 105},
    {L"StatusAwayAccessiblityIcon", 106},
    {L"StatusDoNotDisturbAccessiblityIcon", 107},
};

struct PresenceState {
    const char* name;
    std::int32_t state;
};
// StateOf reads this table from name to number and StateName from number to name, so both columns
// must stay free of duplicates. customStatus also relies on 0 being "available".
constexpr PresenceState kPresenceStates[] = {{"available", 0}, {"away", 4}, {"dnd", 2}};

std::string Utf8(std::wstring_view text) { return PlekCoreUtils::toString(text); }

// The buffer is ample: a 64-bit handle needs two characters for the prefix, at most 16 digits and
// the terminator, 19 in all.
std::string HandleText(const void* handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx",
                  static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)));
    return text;
}

// Puts the text in quotes so that it stays on one line of the transcript: a"b becomes "a\"b".
// Control characters other than the newline pass through unchanged.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        // A newline turns into a backslash and an n. A backslash in the text itself has been
        // doubled by then, so the two cannot be confused.
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

// The host's name of an icon: the main icon's, a presence icon's, or its handle.
std::string IconName(HICON icon) {
    if (icon == nullptr) {
        return "none";
    }
    // The main icon is recognised by its handle, and only against the large size. Any other handle
    // goes on to the checks below.
    if (icon == pluginresources::IconsUtils::GetResourceIcon(kHostModule, kMainIconResource,
                                                             pluginresources::IconsUtils::IconSize::Large)) {
        return "MainIcon";
    }
    // Presence icons are matched by module and resource id instead of by handle, so every handle
    // whose snapshot gives that resource gets the same name. An icon without a snapshot matches
    // none of them and is printed as its handle.
    const std::optional<win32::sim::IconSnapshot> snapshot = win32::sim::icon(icon);
    for (const HostIcon& named : kPresenceIcons) {
        if (snapshot && snapshot->module == kHostModule && snapshot->resourceId == named.resourceId) {
            return Utf8(named.name);
        }
    }
    return HandleText(icon);
}

// Accepts a decimal number only if it fills the whole text. "12a" stops at the a and is refused,
// as are an empty text, a leading space or plus sign, and a value beyond 64 bits. A minus sign is
// accepted.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A state by name ("available", "away", "dnd") or number.
std::optional<std::int32_t> StateOf(std::string_view text) {
    // Names are tried before numbers, so "dnd" and "2" both give 2.
    for (const PresenceState& named : kPresenceStates) {
        if (text == named.name) {
            return named.state;
        }
    }
    const std::optional<std::int64_t> number = Number(text);
    // The range is checked before the cast, since a 64-bit value beyond it would silently change:
    // 4294967296 would become 0, which is "available".
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

// The reverse of StateOf: 4 gives "away", while a number without a name, such as 7, is given back
// as digits that StateOf can read again.
std::string StateName(std::int32_t state) {
    for (const PresenceState& named : kPresenceStates) {
        if (named.state == state) {
            return named.name;
        }
    }
    return std::to_string(state);
}

// Null when dialog 20001 is not found. TaskbarButtonDump passes that on as a null dump.
HWND HubWindowHandle() {
    const HVEXAWND dialog = OQ::sim::findDialog(20001);
    return dialog != nullptr ? vexaGetHWND(dialog) : nullptr;
}

// Returns a copy of the first icon with the id. trayClick depends on this, because it still uses
// the icon's window after the click has been handled, when the shell's own list may have changed.
std::optional<win32::sim::NotificationIcon> TheNotificationIcon() {
    for (const win32::sim::NotificationIcon& icon : win32::sim::notificationIcons()) {
        if (icon.id == kNotificationIconId) {
            return icon;
        }
    }
    return std::nullopt;
}

// The texts drawn onto an icon that GDI+ made (the badge's number), joined; empty for
// any other icon.
std::string DrawnText(HICON icon) {
    const std::optional<win32::sim::GdiplusIcon> drawing = win32::sim::gdiplusIcon(icon);
    std::string text;
    // Without a drawing the loop runs over an empty list of the same type, so other icons yield an
    // empty text without a separate branch.
    for (const win32::sim::GdiplusText& drawn : drawing ? drawing->texts : decltype(drawing->texts){}) {
        text += Utf8(drawn.text);
    }
    return text;
}

// Gives one line for each item: command id, label, then the picture and the "custom" mark where
// they apply. An item with command 5, picture 7 and no picture file ends in "(picture 7)" after
// its label.
std::vector<std::string> MenuLines(const pluginutils::sim::OwnerDrawnMenu& menu) {
    std::vector<std::string> lines;
    for (const pluginutils::sim::OwnerDrawnMenuItem& item : menu.items) {
        if (item.separator) {
            lines.emplace_back("---");
            continue;
        }
        std::string line = std::to_string(item.commandId) + " " + LabelAsShown(item.text);
        if (item.pictureId != 0) {
            line += " (picture " + std::to_string(item.pictureId) +
                    (item.pictureFile.empty() ? "" : " " + Utf8(item.pictureFile)) + ")";
        }
        lines.push_back(item.custom ? line + " custom" : line);
    }
    return lines;
}

// A chosen id of 0 stands for a menu closed without a choice, so 0 cannot be reported as an item.
std::string ChoiceText(const pluginutils::sim::OwnerDrawnMenu& menu) {
    if (menu.chosen == 0) {
        return "dismissed";
    }
    return std::to_string(menu.chosen) + (menu.onDeleteImage ? " on its delete image" : "");
}

// Visibility is tested first because Windows keeps the minimised and the visible state apart. A
// window that is both minimised and hidden therefore reads "hidden".
std::string WindowStateText(HWND window) {
    if (IsWindowVisible(window) == FALSE) {
        return "hidden";
    }
    return IsIconic(window) != FALSE ? "minimised" : "visible";
}

// Null both when the framework returns no service and when the service is not the simulated kind,
// so callers must test the result.
std::shared_ptr<QarnUnified::sim::SimPresenceService> SimulatedPresence(
    QarnUnified::sim::SimServiceFactory& framework) {
    return std::dynamic_pointer_cast<QarnUnified::sim::SimPresenceService>(
        framework.getService(QarnUnified::PresenceService::TypeName));
}

}  // namespace

void GiveHostIcons(host::sim::SimHost& host) {
    host.setHostIcon(L"MainIcon", kHostModule, kMainIconResource);
    // The main icon is registered in both sizes. IconName asks for the large one when it
    // identifies an icon.
    pluginresources::sim::addIcon(kHostModule, kMainIconResource,
                                  pluginresources::IconsUtils::IconSize::Large);
    pluginresources::sim::addIcon(kHostModule, kMainIconResource,
                                  pluginresources::IconsUtils::IconSize::Small);
    for (const HostIcon& icon : kPresenceIcons) {
        host.setHostIcon(icon.name, kHostModule, icon.resourceId);
        win32::sim::addModuleIcon(kHostModule, icon.resourceId, {16, 32});
    }
}

nlohmann::ordered_json NotificationIconDump() {
    const std::optional<win32::sim::NotificationIcon> icon = TheNotificationIcon();
    if (!icon) {
        return nullptr;
    }
    return {{"icon", IconName(icon->icon)}, {"tip", Utf8(icon->tip)}};
}

nlohmann::ordered_json TaskbarButtonDump() {
    const HWND window = HubWindowHandle();
    if (window == nullptr) {
        return nullptr;
    }
    const std::optional<com::sim::TaskbarButtonState> button = com::sim::taskbarButton(window);
    // The lists are created as arrays explicitly, because a default-constructed JSON value is
    // null. An empty list thus appears as [] in the dump.
    nlohmann::ordered_json thumbnails = nlohmann::ordered_json::array();
    for (const com::sim::ThumbnailButton& thumbnail :
         button ? button->buttons : decltype(button->buttons){}) {
        thumbnails.push_back(
            {{"id", thumbnail.id}, {"tip", Utf8(thumbnail.tip)}, {"flags", thumbnail.flags}});
    }
    nlohmann::ordered_json tasks = nlohmann::ordered_json::array();
    for (const pluginutils::TaskBarMenu::Item& item : pluginutils::sim::taskBarMenuItems()) {
        // A separator is a plain string and a task is an object. taskbar() tells them apart by
        // that type alone, so a change of shape here must be made there too.
        tasks.push_back(item.separator ? nlohmann::ordered_json("separator")
                                       : nlohmann::ordered_json{{"argument", Utf8(item.argument)},
                                                                {"title", Utf8(item.title)}});
    }
    nlohmann::ordered_json flashes = nlohmann::ordered_json::array();
    for (const FLASHWINFO& flash : win32::sim::flashRequests()) {
        // The recorded flash requests can name any window, so those for windows other than the
        // hub's are left out.
        if (flash.hwnd == window) {
            flashes.push_back({{"flags", flash.dwFlags}, {"count", flash.uCount}});
        }
    }
    // The flag covers both a missing button record and a button without an overlay. The
    // short-circuit lets the lines below dereference button only when it holds a value. All three
    // overlay keys are present either way, with null or empty text for no overlay.
    const bool overlaid = button && button->overlay != nullptr;
    return {
        {"overlay", overlaid ? nlohmann::ordered_json(HandleText(button->overlay)) : nullptr},
        {"overlayText", overlaid ? DrawnText(button->overlay) : ""},
        {"overlayDescription", overlaid ? Utf8(button->overlayDescription) : ""},
        {"thumbnailButtons", thumbnails},
        {"jumpList", tasks},
        {"flashes", flashes},
    };
}

nlohmann::ordered_json PresenceDump(QarnUnified::sim::SimPresenceService* presence) {
    if (presence == nullptr) {
        return nullptr;
    }
    // Either step may yield null: the option itself or its presence. "own" is then null, while the
    // list of options is still filled.
    const std::shared_ptr<QarnUnified::PresenceOption> own = presence->getOwnPresenceOption();
    const std::shared_ptr<QarnUnified::Presence> ownPresence = own ? own->getPresence() : nullptr;
    nlohmann::ordered_json options = nlohmann::ordered_json::array();
    for (const QarnUnified::sim::SimPresenceService::Option& option : presence->presenceOptions()) {
        options.push_back(
            {{"state", StateName(option.state)}, {"text", option.text}, {"custom", option.custom}});
    }
    return {
        {"own", ownPresence ? nlohmann::ordered_json{{"state", StateName(ownPresence->getState())},
                                                     {"text", ownPresence->getStatusText()}}
                            : nullptr},
        {"options", options},
    };
}

void SimulatedClient::defineTrayCommands() {
    m_commands["tray"] = {"tray [left|double|right|choose ITEM|choose delete ID]",
                          "the notification icon; a click on it; the next presence menu's choice", 0, 2,
                          [this](const auto& args) {
                              return tray(args);
                          }};
    m_commands["taskbar"] = {"taskbar", "the task-bar button: overlay, thumbnail buttons, jump list, flashes",
                             0, 0, [this](const auto&) {
                                 return taskbar();
                             }};
    m_commands["presence"] = {"presence STATE [TEXT] | presence custom add|remove [STATE] TEXT",
                              "the framework reports the user's presence; the custom statuses", 1, 2,
                              [this](const auto& args) {
                                  return presence(args);
                              }};
}

// Without arguments this is a plain question, so a missing icon is an answer and not an error.
// trayClick treats the same situation as an error, since there is nothing to click.
bool SimulatedClient::tray(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        const std::optional<win32::sim::NotificationIcon> icon = TheNotificationIcon();
        if (!icon) {
            m_streams.transcript << "no notification icon\n";
            return true;
        }
        m_streams.transcript << "icon: " << IconName(icon->icon) << "\ntip: " << Quoted(Utf8(icon->tip))
                             << "\n";
        return true;
    }
    if (arguments[0] == "choose") {
        // The item must arrive as one argument, spaces included: trayChoose recognises "delete 5"
        // by its prefix.
        return trayChoose(arguments.size() > 1 ? arguments[1] : std::string());
    }
    struct Click {
        const char* name;
        UINT message;
    };
    constexpr Click kClicks[] = {
        {"left", WM_LBUTTONUP}, {"double", WM_LBUTTONDBLCLK}, {"right", WM_RBUTTONUP}};
    for (const Click& click : kClicks) {
        // The count is tested as well, so a click name followed by a further word falls through to
        // the usage message.
        if (arguments[0] == click.name && arguments.size() == 1) {
            return trayClick(click.message);
        }
    }
    return error("usage: " + m_commands["tray"].usage);
}

// The menu exists only while it is shown: the choice is scripted for the next one.
bool SimulatedClient::trayChoose(const std::string& item) {
    if (item.empty()) {
        return error("usage: tray choose ITEM | tray choose delete ID");
    }
    if (item.starts_with("delete ")) {
        // The 7 is the length of "delete " with its space, so "delete 12" leaves "12".
        const std::optional<std::int64_t> id = Number(item.substr(7));
        // The upper bound protects the cast to UINT, which would turn 4294967296 into 0. Zero is
        // refused because it marks a dismissed menu in ChoiceText.
        if (!id || *id <= 0 || *id > UINT32_MAX) {
            return error("not a menu item id: '" + QuotedInError(item.substr(7)) + "'");
        }
        win32::sim::scriptPopupMenu(pluginutils::sim::deleteImageClick(static_cast<UINT>(*id)));
        m_trayChoice = item;
        m_streams.transcript << "the next presence menu: a click on the delete image of " << *id << "\n";
        return true;
    }
    win32::sim::scriptPopupMenu(ChoiceScript(item));
    // The choice is only remembered here. Whether the menu holds such an item shows when trayClick
    // opens it, and its error message quotes this text.
    m_trayChoice = item;
    m_streams.transcript << "the next presence menu: " << item << "\n";
    return true;
}

bool SimulatedClient::trayClick(UINT mouseMessage) {
    const std::optional<win32::sim::NotificationIcon> icon = TheNotificationIcon();
    if (!icon) {
        return error("there is no notification icon");
    }
    // The last shown menu may stem from an earlier click. Only a count that has changed since this
    // point proves that this click opened one.
    const std::size_t menusBefore = pluginutils::sim::shownOwnerDrawnMenuCount();
    // Follows the classic notification-icon callback: the icon's id travels in wParam and the
    // mouse message in lParam, sent to the window and message the icon was registered with.
    win32::sim::sendMessage(icon->window, icon->callbackMessage, icon->id, mouseMessage);
    // Pending work has to run before the menu count and the window state are read, or the answer
    // could miss what the click set off.
    runPending();
    const std::optional<pluginutils::sim::OwnerDrawnMenu> menu = pluginutils::sim::lastShownOwnerDrawnMenu();
    if (pluginutils::sim::shownOwnerDrawnMenuCount() == menusBefore || !menu) {
        m_streams.transcript << "hub window: " << WindowStateText(icon->window) << "\n";
        return true;
    }
    m_streams.transcript << "presence menu:\n";
    for (const std::string& line : MenuLines(*menu)) {
        m_streams.transcript << "  " << line << "\n";
    }
    const std::optional<win32::sim::ShownPopupMenu> shown = win32::sim::lastShownPopupMenu();
    // The menu's lines are already in the transcript at this point, so the user can compare them
    // with the item that was not found.
    if (shown && shown->namedItemMissing) {
        return error("the presence menu holds no item '" + QuotedInError(m_trayChoice) + "'");
    }
    m_streams.transcript << "chosen: " << ChoiceText(*menu) << "\n";
    return true;
}

// Prints from TaskbarButtonDump instead of asking the simulators again, so the command and the
// dump cannot disagree. Having no hub window is a valid answer and returns true.
bool SimulatedClient::taskbar() {
    const nlohmann::ordered_json button = TaskbarButtonDump();
    if (button.is_null()) {
        m_streams.transcript << "no hub window\n";
        return true;
    }
    m_streams.transcript << "overlay: "
                         << (button["overlay"].is_null()
                                 ? std::string("none")
                                 : button["overlay"].get<std::string>() + " text " +
                                       Quoted(button["overlayText"].get<std::string>()) + " description " +
                                       Quoted(button["overlayDescription"].get<std::string>()))
                         << "\n";
    m_streams.transcript << "thumbnail buttons:";
    for (const auto& thumbnail : button["thumbnailButtons"]) {
        m_streams.transcript << " " << thumbnail["id"].get<UINT>() << " " << Quoted(thumbnail["tip"]);
    }
    // The line is finished after its loop, so an empty list reads "none" instead of ending right
    // after the colon.
    m_streams.transcript << (button["thumbnailButtons"].empty() ? " none\n" : "\n") << "jump list:";
    for (const auto& task : button["jumpList"]) {
        m_streams.transcript << " "
                             << (task.is_string() ? std::string("separator")
                                                  : task["argument"].get<std::string>());
    }
    m_streams.transcript << (button["jumpList"].empty() ? " none\n" : "\n")
                         << "flashes: " << button["flashes"].size() << "\n";
    return true;
}

bool SimulatedClient::presence(const std::vector<std::string>& arguments) {
    const std::shared_ptr<QarnUnified::sim::SimPresenceService> service = SimulatedPresence(m_framework);
    if (!service) {
        return error("the framework has no presence service");
    }
    // The first argument is read without a test for an empty list, so this method needs at least
    // one. "custom" is handled before StateOf, which would reject it as a state.
    if (arguments[0] == "custom") {
        return customStatus(*service, arguments.size() > 1 ? arguments[1] : std::string());
    }
    const std::optional<std::int32_t> state = StateOf(arguments[0]);
    if (!state) {
        return error("not a presence state: '" + QuotedInError(arguments[0]) + "'");
    }
    const std::string text = arguments.size() > 1 ? arguments[1] : std::string();
    service->setOwnPresence(*state, text);
    m_streams.transcript << "own presence: " << StateName(*state) << " " << Quoted(text) << "\n";
    return true;
}

// "add [STATE] TEXT" or "remove [STATE] TEXT"; the state is available unless named.
bool SimulatedClient::customStatus(QarnUnified::sim::SimPresenceService& service, const std::string& rest) {
    // The verb is split off first. The remainder must stay in one piece, because it is split again
    // below to find an optional state.
    const std::vector<std::string> words = SplitCommandLine(rest, 1);
    if (words.size() < 2 || (words[0] != "add" && words[0] != "remove")) {
        return error("usage: presence custom add|remove [STATE] TEXT");
    }
    // 0 is the number of "available" in kPresenceStates and must follow that table if it changes.
    std::int32_t state = 0;
    std::string text = words[1];
    const std::vector<std::string> stateAndText = SplitCommandLine(words[1], 1);
    for (const PresenceState& named : kPresenceStates) {
        // A state counts only when a text follows it. "away Lunch" gives state 4 and "Lunch", but
        // "away" alone is the text of an available status. Numbers are not read as states here, so
        // "4 Lunch" stays a text as a whole.
        if (stateAndText.size() == 2 && stateAndText[0] == named.name) {
            state = named.state;
            text = stateAndText[1];
        }
    }
    // Only a removal can report failure, and it then returns before the list is printed. After a
    // success the list shows the custom statuses as they stand after the change.
    if (words[0] == "add") {
        service.addCustomStatus(state, text);
    } else if (!service.removeCustomStatus(state, text)) {
        return error("no custom status " + StateName(state) + " " + Quoted(text));
    }
    m_streams.transcript << "custom statuses:";
    for (const QarnUnified::sim::SimPresenceService::Option& option : service.presenceOptions()) {
        if (option.custom) {
            m_streams.transcript << " " << StateName(option.state) << " " << Quoted(option.text);
        }
    }
    m_streams.transcript << "\n";
    return true;
}
