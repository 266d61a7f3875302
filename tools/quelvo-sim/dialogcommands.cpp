/*
 * Carries out the simulator's commands about dialogs, passwords and the colour theme.
 * defineDialogCommands enters each in m_commands; two of them click a plug-in menu item through
 * runMenuCommand, the others call a free function that prints to the transcript. Those functions
 * return an empty text on success and otherwise the message to show, which goes through answered.
 * The password functions look up the simulated system service and raise its callbacks on a worker
 * thread, then report how many callbacks heard them.
 */
#include "dialogcommands.h"

#include <optional>
#include <vector>

#include "host/quelvoselectioncontextstruct.h"
#include "host/quelvoshellmenuevents.h"
#include "hresultnames.h"
#include "oq/skincolorutils.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/simsystemservice.h"
#include "screencontrolcommands.h"
#include "simulatedclient.h"
#include "wholenumber.h"
#include "win32/window.h"

namespace {

constexpr const char* kPolicyUsage =
    "usage: policy KEY=VALUE ... (minLength, alpha, numeric, special, previousCount: numbers; mixedCase, "
    "easyToGuess, previous: yes|no; entries: a,b,...)";

// Gives null when the framework's service is absent or is not the simulated kind, so every caller
// has to test the result before using it.
std::shared_ptr<QarnUnified::sim::SimSystemService> System(QarnUnified::sim::SimServiceFactory& framework) {
    return std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        framework.getService(QarnUnified::SystemService::TypeName));
}

// Takes exactly "yes" or "no" in lower case. Any other text gives no value, which keeps a typing
// error apart from a "no".
std::optional<bool> YesNo(const std::string& text) {
    if (text == "yes") {
        return true;
    }
    if (text == "no") {
        return false;
    }
    return std::nullopt;
}

// Strips a leading minus, reads the rest as an unsigned number and puts the sign back: "-5" is
// read as 5 and becomes -5.
std::optional<std::int32_t> Number(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::optional<std::uint64_t> magnitude =
        WholeNumber<std::uint64_t>(negative ? text.substr(1) : text);
    // Reading into 64 bits lets the range be tested before narrowing. 2147483647 passes and
    // 2147483648 does not; the same limit holds below zero, so -2147483648 is refused although the
    // type could hold it.
    if (!magnitude || *magnitude > INT32_MAX) {
        return std::nullopt;
    }
    return negative ? -static_cast<std::int32_t>(*magnitude) : static_cast<std::int32_t>(*magnitude);
}

// "a,b,c" as its entries; the empty text has none.
std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> entries;
    if (text.empty()) {
        return entries;
    }
    // `start` is the first character after the last comma. Empty entries are kept: "a,,b" gives
    // "a", "" and "b", and "a," gives "a" and "", because the rest after the last comma is added
    // even when it is empty.
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        entries.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    entries.push_back(text.substr(start));
    return entries;
}

// One KEY=VALUE into the record; false for an unknown key or a bad value.
bool SetPolicyValue(QarnUnified::PasswordPolicyRules& rules, const std::string& key,
                    const std::string& value) {
    // The two tables pair a key with a pointer to the member it sets, so a new number or flag
    // needs one row here and no further branch. The usage text has to be extended by hand.
    struct NumberKey {
        const char* name;
        std::int32_t QarnUnified::PasswordPolicyRules::*field;
    };
    struct FlagKey {
        const char* name;
        bool QarnUnified::PasswordPolicyRules::*field;
    };
    const NumberKey numbers[] = {
        {"minLength", &QarnUnified::PasswordPolicyRules::minimumLength},
        {"alpha", &QarnUnified::PasswordPolicyRules::minimumAlphaCharacters},
        {"numeric", &QarnUnified::PasswordPolicyRules::minimumNumericCharacters},
        {"special", &QarnUnified::PasswordPolicyRules::minimumSpecialCharacters},
        {"previousCount", &QarnUnified::PasswordPolicyRules::previousPasswordsCount}};
    const FlagKey flags[] = {{"mixedCase", &QarnUnified::PasswordPolicyRules::mixedCaseRequired},
                             {"easyToGuess", &QarnUnified::PasswordPolicyRules::easyToGuessCheck},
                             {"previous", &QarnUnified::PasswordPolicyRules::previousPasswordsCheck}};
    for (const NumberKey& number : numbers) {
        if (key != number.name) {
            continue;
        }
        // The field is written only when the value parses. Returning at once on a matching key
        // makes a bad value an error, instead of letting the search go on to the other keys.
        const std::optional<std::int32_t> parsed = Number(value);
        if (parsed) {
            rules.*number.field = *parsed;
        }
        return parsed.has_value();
    }
    for (const FlagKey& flag : flags) {
        if (key != flag.name) {
            continue;
        }
        const std::optional<bool> parsed = YesNo(value);
        if (parsed) {
            rules.*flag.field = *parsed;
        }
        return parsed.has_value();
    }
    if (key == "entries") {
        // A new list replaces the former one, so a repeated "entries" does not add to it.
        // "entries=" sets an empty list, not a null pointer.
        rules.easyToGuessEntries = std::make_shared<std::vector<std::string>>(Entries(value));
        return true;
    }
    return false;
}

}  // namespace

// Builds a complete rule record from the words and gives it to the service only after each word
// was accepted, so one bad word means that no callback hears anything. Zero listeners is not an
// error here, unlike for a verdict or a change result.
std::string GivePasswordPolicy(QarnUnified::sim::SimServiceFactory& framework, const std::string& arguments,
                               std::ostream& out) {
    const auto system = System(framework);
    if (!system) {
        return "the framework has no system service";
    }
    // Each call starts from a new record: a key that is not named keeps the record's default, not
    // the value of an earlier policy command. A key named twice keeps its last value.
    auto rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
    for (const std::string& word : SplitCommandLine(arguments, 0)) {
        // Only the first equals sign separates, so "entries=a=b" has the value "a=b". A word that
        // starts with the sign has an empty key and is refused as unknown.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos ||
            !SetPolicyValue(*rules, word.substr(0, equals), word.substr(equals + 1))) {
            return kPolicyUsage;
        }
    }
    // The lambda writes `heard` by reference from the worker thread, and the next line reads it.
    // This relies on raiseOnWorkerThread returning only when the lambda has finished; the same
    // holds for the other two uses below.
    std::size_t heard = 0;
    QarnUnified::sim::raiseOnWorkerThread([&] { heard = system->providePasswordPolicy(rules); });
    out << "password policy given to " << heard << " callback(s)\n";
    return {};
}

// Checks both words before it looks for the service, so a mistyped command gets the usage text
// whatever state the framework is in.
std::string GivePasswordVerdict(QarnUnified::sim::SimServiceFactory& framework, const std::string& field,
                                const std::string& verdict, std::ostream& out) {
    const std::optional<bool> valid = YesNo(verdict);
    if ((field != "old" && field != "new") || !valid) {
        return "usage: verdict old|new yes|no";
    }
    const auto system = System(framework);
    if (!system) {
        return "the framework has no system service";
    }
    std::size_t heard = 0;
    QarnUnified::sim::raiseOnWorkerThread([&] {
        heard =
            field == "old" ? system->answerOldPasswordCheck(*valid) : system->answerNewPasswordCheck(*valid);
    });
    // A count of zero covers two cases that cannot be told apart here, no pending check of that
    // password and no listener, so the message names both.
    if (heard == 0) {
        return "the framework was asked to check no " + field + " password (or no callback listens)";
    }
    out << field << " password " << (*valid ? "accepted" : "rejected") << ": told " << heard
        << " callback(s)\n";
    return {};
}

// Answers a password change that was asked for earlier. As with the verdict, a count of zero is
// returned as an error, so a script notices when its result reached nobody.
std::string GivePasswordChangeResult(QarnUnified::sim::SimServiceFactory& framework,
                                     const std::string& result, std::ostream& out) {
    if (result != "ok" && result != "fail") {
        return "usage: changeResult ok|fail";
    }
    const auto system = System(framework);
    if (!system) {
        return "the framework has no system service";
    }
    std::size_t heard = 0;
    QarnUnified::sim::raiseOnWorkerThread([&] { heard = system->answerPasswordChange(result == "ok"); });
    if (heard == 0) {
        return "the framework was asked for no password change (or no callback listens)";
    }
    out << "password change " << (result == "ok" ? "succeeded" : "failed") << ": told " << heard
        << " callback(s)\n";
    return {};
}

std::string PrintShownDialog(std::ostream& out) {
    const HVEXAWND dialog = ShownDialogWindow();
    if (dialog == nullptr) {
        return "no dialog is shown";
    }
    // GetWindowTextW counts the terminating null in the size it is given, so a title is cut after
    // 127 characters. The zeroed buffer leaves an empty title if the call fails.
    wchar_t title[128] = {};
    GetWindowTextW(vexaGetHWND(dialog), title, 128);
    out << "dialog " << vexaGetDlgCtrlObjectID(dialog) << " \"" << PlekCoreUtils::toString(title) << "\":\n";
    for (const std::string& line : ScreenControlLines(OQ::sim::elements(dialog), true)) {
        out << line << "\n";
    }
    return {};
}

// Switches the theme in two places that have to agree: the current theme of SkinColorUtils, and
// the framework's ThemeSchema setting, which holds the theme's name and not its number.
std::string SetColourTheme(QarnUnified::sim::SimServiceFactory& framework, const std::string& theme,
                           std::ostream& out) {
    // The range is tested before the cast, so that no number beyond the last theme becomes a
    // ThemeType. With high contrast at 4, as the usage text has it, "4" is taken and "5" refused.
    const std::optional<std::uint64_t> number = WholeNumber<std::uint64_t>(theme);
    if (!number || *number > SkinColorUtils::HighContrast) {
        return "usage: theme N (0 default, 1 light, 2 dark, 3 distinct, 4 high contrast)";
    }
    const auto type = static_cast<SkinColorUtils::ThemeType>(*number);
    SkinColorUtils::SetCurrentTheme(type);
    const std::wstring name = SkinColorUtils::GetThemeNameFromType(type);
    framework.config()->set(L"ThemeSchema", name);
    out << "theme " << *number << " (" << PlekCoreUtils::toString(name) << ")\n";
    return {};
}

// The host runs the plug-in's menu command as a click on its item in the host's menus
// does: by the item id the plug-in gave it.
bool SimulatedClient::runMenuCommand(const std::vector<std::wstring>& commandNames) {
    if (!requirePlugin()) {
        return false;
    }
    // The names are alternatives in order of preference: the first one that the host's menus hold
    // is run and the rest are not tried. The list must have at least one name, since the message
    // at the end uses its front.
    for (const std::wstring& name : commandNames) {
        const std::optional<DWORD> item = m_host.menuItemId(name);
        if (!item) {
            continue;
        }
        void* object = nullptr;
        // A successful QueryInterface hands over a reference, which the Release after the call
        // gives back. On failure there is none to release.
        if (FAILED(m_plugin->QueryInterface(IQuelvoShellMenuEvents::iid, &object))) {
            return error("the plug-in serves no IQuelvoShellMenuEvents");
        }
        auto* events = static_cast<IQuelvoShellMenuEvents*>(object);
        const HRESULT result =
            events->onMenuCommand(*item, 0, std::make_shared<QuelvoSelectionContextStruct>(false), nullptr);
        events->Release();
        m_streams.transcript << "IQuelvoShellMenuEvents::onMenuCommand(" << PlekCoreUtils::toString(name)
                             << ", " << *item << "): " << HResultName(result) << "\n";
        // True means that the command was delivered to the plug-in. The plug-in's own HRESULT does
        // not change this and is seen only in the transcript.
        return true;
    }
    return error("the host's menus hold no item of " + PlekCoreUtils::toString(commandNames.front()) +
                 " (are the plug-in's menus loaded?)");
}

// Each entry holds the usage, the help text, two argument counts and the function to run. The
// counts have to fit the indexes the function reads: "verdict" has 2 and reads args[0] and
// args[1], while "dialog" has 0 and reads none. The lambdas capture `this`, so they must not be
// used after the client is gone.
void SimulatedClient::defineDialogCommands() {
    // Two names are given because either item may be the one in the host's menus; AboutCommand is
    // tried first and LoginAboutCommand only when it is not there.
    m_commands["about"] = {"about", "the user chooses the about box in the host's menu", 0, 0,
                           [this](const auto&) {
                               return runMenuCommand({L"AboutCommand", L"LoginAboutCommand"});
                           }};
    m_commands["changePassword"] = {"changePassword",
                                    "the user chooses to change the password in the host's menu", 0, 0,
                                    [this](const auto&) {
                                        return runMenuCommand({L"ChangePasswordCommand"});
                                    }};
    m_commands["dialog"] = {"dialog", "print the dialog shown now with its controls", 0, 0,
                            [this](const auto&) {
                                return answered(PrintShownDialog(m_streams.transcript));
                            }};
    // Although several KEY=VALUE words may follow, the count is 1: they are passed on as the
    // single text args[0], and GivePasswordPolicy splits it into words itself.
    m_commands["policy"] = {
        "policy KEY=VALUE ...", "the framework hands over its password policy", 1, 1,
        [this](const auto& args) {
            return answered(GivePasswordPolicy(m_framework, args[0], m_streams.transcript));
        }};
    m_commands["verdict"] = {
        "verdict old|new yes|no", "the framework judges the password it was asked to check", 2, 2,
        [this](const auto& args) {
            return answered(GivePasswordVerdict(m_framework, args[0], args[1], m_streams.transcript));
        }};
    m_commands["changeResult"] = {
        "changeResult ok|fail", "the framework reports the result of the password change", 1, 1,
        [this](const auto& args) {
            return answered(GivePasswordChangeResult(m_framework, args[0], m_streams.transcript));
        }};
    m_commands["theme"] = {"theme N", "the client's colour theme changes (0 to 4)", 1, 1,
                           [this](const auto& args) {
                               return answered(SetColourTheme(m_framework, args[0], m_streams.transcript));
                           }};
}
