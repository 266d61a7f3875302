/*
 * Runs the menu, key and hot key commands by driving the simulated desktop as a user would and
 * writing what came of it to a stream. To show the settings menu, a script is queued, the button
 * clicked and the messages pumped; the script's callback records the open menu, and the result is
 * printed after the pump. Another plug-in's item goes to the host instead. Key combinations are
 * parsed and printed through the same two tables. Problems come back as text, empty for success,
 * and the handlers registered at the end hand that text to the client.
 */
#include "menucommands.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "com/bstr.h"
#include "controlnames.h"
#include "hresultnames.h"
#include "menuchoice.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/simsystemservice.h"
#include "simulatedclient.h"
#include "wholenumber.h"
#include "win32/hotkey.h"
#include "win32/input.h"
#include "win32/inputsim.h"
#include "win32/menusim.h"
#include "win32/sim.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
// The settings buttons: the hub window's caption's in the sign-in view, the hub screen's
// left caption's (narrow layout) or right caption's (wide layout) in the hub view.
constexpr int kSettingsButtons[] = {22322, 22361, 22352};
constexpr const char* kMenuUsage = "usage: menu | menu choose NAME|ID | menu add MENU ITEM SUBMENU LABEL";
constexpr const wchar_t* kSignInMenuName = L"LoginWindowMenu";
constexpr const wchar_t* kHubMenuName = L"HubWindowMenu";

struct Modifier {
    const char* name;
    UINT flag;
};
// The order counts: CombinationName picks rows 0, 2, 3 and 4 by index to leave out the second
// spelling of MOD_CONTROL, so a row added or moved here must be matched there.
constexpr Modifier kModifiers[] = {{"ctrl", MOD_CONTROL},
                                   {"control", MOD_CONTROL},
                                   {"shift", MOD_SHIFT},
                                   {"alt", MOD_ALT},
                                   {"win", MOD_WIN}};

struct NamedKey {
    const char* name;
    UINT key;
};
// Read both ways, by KeyOf from name to key and by KeyName from key to name. Names must be in
// lower case, because ParseCombination lowers its text before the lookup.
constexpr NamedKey kNamedKeys[] = {
    {"backspace", VK_BACK}, {"tab", VK_TAB}, {"enter", VK_RETURN}, {"esc", VK_ESCAPE}, {"space", VK_SPACE},
    {"left", VK_LEFT},      {"up", VK_UP},   {"right", VK_RIGHT},  {"down", VK_DOWN},  {"slash", VK_OEM_2},
};

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string HandleText(const void* handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx",
                  static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)));
    return text;
}

// A key by name: a letter or digit, f1 to f24, or one of the named keys.
std::optional<UINT> KeyOf(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])) != 0) {
        // The virtual-key codes of letters and digits equal their upper-case ASCII codes, so "e"
        // gives 'E', 0x45. A lone "f" is taken here as the letter; only a longer name can be a
        // function key.
        return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    if (name.size() > 1 && name[0] == 'f') {
        const std::optional<std::uint64_t> number = WholeNumber<std::uint64_t>(name.substr(1));
        if (number && *number >= 1 && *number <= 24) {
            // "f5" gives VK_F1 + 5 - 1, which is VK_F5. A number outside 1 to 24 falls through to
            // the named keys and finds nothing there.
            return VK_F1 + static_cast<UINT>(*number) - 1;
        }
    }
    for (const NamedKey& named : kNamedKeys) {
        if (name == named.name) {
            return named.key;
        }
    }
    return std::nullopt;
}

// The reverse of KeyOf, for output. A key without a name is still printed, as its code in
// hexadecimal: VK_DELETE, 0x2E, reads "0x2e".
std::string KeyName(UINT key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(std::tolower(static_cast<int>(key))));
    }
    if (key >= VK_F1 && key < VK_F1 + 24) {
        return "f" + std::to_string(key - VK_F1 + 1);
    }
    for (const NamedKey& named : kNamedKeys) {
        if (key == named.key) {
            return named.name;
        }
    }
    return HandleText(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(key)));
}

// Prints the modifiers in a fixed order, so "Shift+Control+E" comes back as "ctrl+shift+e". Flags
// outside the table, such as MOD_NOREPEAT, are left out.
std::string CombinationName(UINT modifiers, UINT key) {
    std::string name;
    for (const Modifier& modifier : {kModifiers[0], kModifiers[2], kModifiers[3], kModifiers[4]}) {
        if ((modifiers & modifier.flag) != 0) {
            name += std::string(modifier.name) + "+";
        }
    }
    return name + KeyName(key);
}

// "ctrl+shift+e": modifiers, then one key, joined by '+'; letters in any case.
std::optional<std::pair<UINT, UINT>> ParseCombination(const std::string& text) {
    const std::string lower = Lower(text);
    UINT modifiers = 0;
    std::size_t start = 0;
    // In "ctrl+shift+e" the '+' signs are at 4 and 10, so start moves to 5 and then to 11, and the
    // rest, "e", is the key. An empty part, as in "ctrl++e", matches no modifier and refuses the
    // text; so does an empty key, as in "ctrl+".
    for (std::size_t plus = lower.find('+'); plus != std::string::npos; plus = lower.find('+', start)) {
        const std::string part = lower.substr(start, plus - start);
        const auto modifier = std::find_if(std::begin(kModifiers), std::end(kModifiers),
                                           [&](const Modifier& m) { return part == m.name; });
        if (modifier == std::end(kModifiers)) {
            return std::nullopt;
        }
        modifiers |= modifier->flag;
        start = plus + 1;
    }
    const std::optional<UINT> key = KeyOf(lower.substr(start));
    if (!key) {
        return std::nullopt;
    }
    return std::make_pair(modifiers, *key);
}

// The item's line: "ID TEXT" with its states; a sub-menu's items follow it, indented.
void AddMenuLines(HMENU menu, std::size_t depth, std::vector<std::string>& lines) {
    const std::optional<win32::sim::MenuSnapshot> snapshot = win32::sim::menu(menu);
    if (!snapshot) {
        return;
    }
    const std::string indent(2 * depth, ' ');
    for (const win32::sim::MenuItemSnapshot& item : snapshot->items) {
        if ((item.type & MFT_SEPARATOR) != 0) {
            lines.push_back(indent + "---");
            continue;
        }
        // A sub-menu shows no id and ends in a colon, with its items one level deeper. At depth 1,
        // item 7 labelled "&Help" gives two blanks and "7 Help", followed by its states.
        std::string line = indent +
                           (item.subMenu != nullptr ? std::string() : std::to_string(item.id) + " ") +
                           LabelAsShown(item.text);
        if ((item.state & (MFS_GRAYED | MFS_DISABLED)) != 0) {
            line += " [disabled]";
        }
        if ((item.state & MFS_CHECKED) != 0) {
            line += " [checked]";
        }
        lines.push_back(item.subMenu != nullptr ? line + ":" : line);
        if (item.subMenu != nullptr) {
            AddMenuLines(item.subMenu, depth + 1, lines);
        }
    }
}

std::shared_ptr<QarnUnified::sim::SimSystemService> SystemService(
    QarnUnified::sim::SimServiceFactory& framework) {
    // The cast gives null when the service is missing or of another type; SignedIn then answers
    // false.
    return std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        framework.getService(QarnUnified::SystemService::TypeName));
}

bool SignedIn(QarnUnified::sim::SimServiceFactory& framework) {
    const auto system = SystemService(framework);
    return system && system->getAccount()->getSignInState() == QarnUnified::SIGNED_IN;
}

// The user clicks the settings button that the hub window shows now; false when none
// can be clicked.
bool ClickShownSettingsButton(HVEXAWND hub) {
    // The loop stops at the first button that takes the click, so at most one click lands; a
    // button that cannot be clicked is passed over.
    for (const int number : kSettingsButtons) {
        if (OQ::sim::click(vexaGetDlgItem(hub, number))) {
            return true;
        }
    }
    return false;
}

// The user clicks the settings button; the menu that opens is shown as a tree while it
// is open, and then closed with the scripted choice of `item` (none: dismissed). The hub
// screen's buttons ask the hub window for the menu through its queue. A click that opens
// no menu leaves no choice behind for a later menu.
std::string OpenSettingsMenu(QarnUnified::sim::SimServiceFactory& framework,
                             win32::sim::PopupMenuScript script, const std::string& item, std::ostream& out) {
    const HVEXAWND hub = OQ::sim::findDialog(kHubWindowTemplate);
    if (hub == nullptr) {
        return "there is no hub window";
    }
    std::vector<std::string> lines;
    // The callback holds a reference to the local lines, so the script must not outlive this call.
    script.whileOpen = [&lines](HMENU menu) {
        AddMenuLines(menu, 1, lines);
    };
    const std::size_t shownBefore = win32::sim::shownPopupMenuCount();
    const std::size_t queuedBefore = win32::sim::scriptedPopupMenus();
    win32::sim::scriptPopupMenu(std::move(script));
    const bool clicked = ClickShownSettingsButton(hub);
    if (clicked) {
        win32::sim::pump();
    }
    // More queued scripts than before means that no menu took this one. Leaving it queued would
    // also leave a callback that refers to a destroyed vector.
    if (win32::sim::scriptedPopupMenus() > queuedBefore) {
        win32::sim::withdrawPopupMenuScript();
    }
    if (!clicked) {
        return "the settings button cannot be clicked (is the hub window shown?)";
    }
    // The count is compared too, since the last menu shown may date from an earlier command.
    const std::optional<win32::sim::ShownPopupMenu> shown = win32::sim::lastShownPopupMenu();
    if (win32::sim::shownPopupMenuCount() == shownBefore || !shown) {
        return "no menu opened";
    }
    out << (SignedIn(framework) ? "hub menu:\n" : "sign-in menu:\n");
    for (const std::string& line : lines) {
        out << line << "\n";
    }
    // The tree is already printed here, so a wrong name is reported together with the items that
    // could have been named.
    if (shown->namedItemMissing) {
        return "the menu holds no item '" + QuotedInError(item) + "'";
    }
    // 0 can stand for no choice because ChoiceScript never makes 0 a command id.
    out << "chosen: " << (shown->chosen == 0 ? std::string("dismissed") : std::to_string(shown->chosen))
        << "\n";
    return {};
}

std::string ChooseInMenu(QarnUnified::sim::SimServiceFactory& framework, const std::string& item,
                         std::ostream& out) {
    return OpenSettingsMenu(framework, ChoiceScript(item), item, out);
}

// The menu by its id, or "signin"/"hub" for the plug-in's menus as the host knows them.
std::optional<std::pair<DWORD, std::wstring>> MenuOf(const host::sim::SimHost& host,
                                                     const std::string& text) {
    // With "signin" or "hub" only the name counts: when the host has no menu of that name the
    // result is empty, and the text is not tried as a number.
    const wchar_t* wanted = text == "signin" ? kSignInMenuName : text == "hub" ? kHubMenuName : nullptr;
    for (const auto& [id, name] : host.pluginMenus()) {
        if (wanted != nullptr && name == wanted) {
            return std::make_pair(id, name);
        }
    }
    const std::optional<std::uint64_t> id =
        wanted == nullptr ? WholeNumber<std::uint64_t>(text) : std::nullopt;
    if (!id || *id > UINT32_MAX) {
        return std::nullopt;
    }
    const auto known = host.pluginMenus().find(static_cast<DWORD>(*id));
    // An id that the host does not list is still accepted, with an empty name, and addMenu answers
    // for it.
    return std::make_pair(static_cast<DWORD>(*id),
                          known != host.pluginMenus().end() ? known->second : std::wstring());
}

// Another plug-in's item, through the host's shell-menu service.
std::string AddMenuItem(host::sim::SimHost& host, const std::string& rest, std::ostream& out) {
    const std::vector<std::string> words = SplitCommandLine(rest, 3);
    if (words.size() != 4) {
        return kMenuUsage;
    }
    const std::optional<std::pair<DWORD, std::wstring>> menu = MenuOf(host, words[0]);
    const std::optional<std::uint64_t> item = WholeNumber<std::uint64_t>(words[1]);
    if (!menu) {
        return "no menu '" + QuotedInError(words[0]) + "' (signin, hub or a menu id)";
    }
    if (!item || *item > UINT32_MAX) {
        return kMenuUsage;
    }
    // The strings are held in named locals so that the pointers from Get stay valid until addMenu
    // returns. Item 12 gets the command name "QuelvoSimMenuItem12".
    const com::Bstr name(std::wstring_view(menu->second));
    const com::Bstr command(std::wstring_view(L"QuelvoSimMenuItem" + std::to_wstring(*item)));
    const com::Bstr label(std::wstring_view(PlekCoreUtils::toWideString(words[3])));
    const com::Bstr subMenu(std::wstring_view(PlekCoreUtils::toWideString(words[2])));
    const HRESULT result = host.addMenu(menu->first, name.Get(), static_cast<DWORD>(*item), command.Get(),
                                        label.Get(), FALSE, TRUE, subMenu.Get(), nullptr, 0);
    // A failing HRESULT is printed by name and is not an error of the command.
    out << "IQuelvoShellMenu::addMenu(" << menu->first << ", " << *item << ", " << words[2] << ", "
        << words[3] << "): " << HResultName(result) << "\n";
    return {};
}

// The library window with the keyboard focus, when it belongs to the library window whose
// native window took the keys: "focus: 20308 pushbutton "Save"".
void PrintLibraryFocus(HWND keyWindow, std::ostream& out) {
    const HVEXAWND focus = OQ::CVexaApp::GetCurrentSession()->GetFocus();
    HVEXAWND top = focus;
    // Climbs to the outermost library window, because that is the one whose native window is
    // compared with the one that took the keys. Without a focus, top stays null.
    while (top != nullptr && vexaGetParent(top) != nullptr) {
        top = vexaGetParent(top);
    }
    if (focus == nullptr || focus == top || vexaGetHWND(top) != keyWindow) {
        return;
    }
    // The first element is taken to be the focused window itself; at() throws if there is none.
    const OQ::sim::ElementSnapshot element = OQ::sim::elements(focus).at(0);
    out << "focus: " << ControlName(top, focus) << " " << PlekCoreUtils::toString(element.className) << " \""
        << PlekCoreUtils::toString(element.text) << "\"\n";
}

}  // namespace

std::string RunMenuCommand(host::sim::SimHost& host, QarnUnified::sim::SimServiceFactory& framework,
                           const std::vector<std::string>& arguments, std::ostream& out) {
    if (arguments.empty()) {
        return OpenSettingsMenu(framework, {}, {}, out);
    }
    // Splits off the sub-command alone. The rest stays in one piece, so that AddMenuItem can split
    // it again into its four parts.
    const std::vector<std::string> words = SplitCommandLine(arguments[0], 1);
    if (words.size() == 2 && words[0] == "choose") {
        return ChooseInMenu(framework, words[1], out);
    }
    if (words.size() == 2 && words[0] == "add") {
        return AddMenuItem(host, words[1], out);
    }
    return kMenuUsage;
}

std::string PressKeyCombination(const std::string& combination, std::ostream& out) {
    const std::optional<std::pair<UINT, UINT>> keys = ParseCombination(combination);
    if (!keys) {
        return "not a key combination: '" + QuotedInError(combination) +
               "' (modifiers ctrl, shift, alt, win and one key, joined by +)";
    }
    const win32::sim::KeyPress press = win32::sim::pressKey(keys->first, keys->second);
    const std::string name = CombinationName(keys->first, keys->second);
    switch (press.taker) {
        case win32::sim::KeyPress::Taker::HotKey:
            out << name << ": hot key " << press.hotKeyId << ", WM_HOTKEY to " << HandleText(press.window)
                << "\n";
            break;
        case win32::sim::KeyPress::Taker::Hook:
            out << name << ": taken by a keyboard hook\n";
            break;
        case win32::sim::KeyPress::Taker::Window:
            out << name << ": no hot key; key messages to " << HandleText(press.window) << "\n";
            // The focus is read after the press, so a key that moves it, such as Tab, can show its
            // effect here.
            PrintLibraryFocus(press.window, out);
            break;
        case win32::sim::KeyPress::Taker::Nobody:
            out << name << ": no hot key and no window of the client has the keyboard\n";
            break;
    }
    return {};
}

std::string ListHotKeys(std::ostream& out) {
    const std::vector<win32::sim::HotKey> hotKeys = win32::sim::hotKeys();
    if (hotKeys.empty()) {
        out << "no hot keys\n";
    }
    for (const win32::sim::HotKey& hotKey : hotKeys) {
        // Hot key 3 on window 0x1f4 may read "0x1f4 3 ctrl+f5 norepeat". MOD_NOREPEAT is tested
        // here because CombinationName does not print it.
        out << HandleText(hotKey.window) << " " << hotKey.id << " "
            << CombinationName(hotKey.modifiers, hotKey.key)
            << ((hotKey.modifiers & MOD_NOREPEAT) != 0 ? " norepeat" : "") << "\n";
    }
    return {};
}

// The handlers capture this, so they must not run once the client is gone. `key` reads args[0]
// without a test and relies on being given an argument.
void SimulatedClient::defineMenuCommands() {
    m_commands["menu"] = {
        "menu [choose NAME|ID | add MENU ITEM SUBMENU LABEL]",
        "open the settings menu (and choose in it); another plug-in's menu item", 0, 1,
        [this](const auto& args) {
            return answered(RunMenuCommand(m_host, m_framework, args, m_streams.transcript));
        }};
    m_commands["key"] = {"key COMBO", "the user presses a key combination (ctrl+shift+e)", 1, 1,
                         [this](const auto& args) {
                             return answered(PressKeyCombination(args[0], m_streams.transcript));
                         }};
    m_commands["hotkeys"] = {"hotkeys", "list the registered hot keys", 0, 0, [this](const auto&) {
                                 return answered(ListHotKeys(m_streams.transcript));
                             }};
}
