/*
 * Turns a password policy into display lines and builds one line's hint. Each of the two lists
 * counts its own lines from 0, and a rule that is off takes no line.
 */
#include "dialogs/passwordrulelines.h"

#include "plekcoreutils/stringutils.h"

namespace {

constexpr UINT kMinimumLength = 125;
constexpr UINT kMinimumAlpha = 129;
constexpr UINT kMinimumNumeric = 130;
constexpr UINT kMinimumSpecial = 131;
constexpr UINT kMixedCase = 132;
constexpr UINT kEasyToGuess = 133;
constexpr UINT kPreviousPasswords = 134;

}  // namespace

std::vector<PasswordRuleLine> PasswordRuleLines(const QarnUnified::PasswordPolicyRules& rules) {
    std::vector<PasswordRuleLine> lines;
    int mustContain = 0;
    const auto addMinimum = [&](std::int32_t minimum, UINT textId) {
        if (minimum > 0) {
            lines.push_back({PasswordRuleLine::kMustContain, mustContain++, textId, minimum, false});
        }
    };
    addMinimum(rules.minimumLength, kMinimumLength);
    addMinimum(rules.minimumAlphaCharacters, kMinimumAlpha);
    addMinimum(rules.minimumNumericCharacters, kMinimumNumeric);
    addMinimum(rules.minimumSpecialCharacters, kMinimumSpecial);
    if (rules.mixedCaseRequired) {
        // Last in its list, so the counter is not advanced; a rule added after it would need that.
        lines.push_back({PasswordRuleLine::kMustContain, mustContain, kMixedCase, std::nullopt, false});
    }
    int cannotContain = 0;
    if (rules.easyToGuessCheck) {
        lines.push_back(
            {PasswordRuleLine::kCannotContain, cannotContain++, kEasyToGuess, std::nullopt, true});
    }
    if (rules.previousPasswordsCheck) {
        lines.push_back({PasswordRuleLine::kCannotContain, cannotContain, kPreviousPasswords,
                         rules.previousPasswordsCount, false});
    }
    return lines;
}

std::wstring EasyToGuessHint(const std::wstring& text,
                             const std::shared_ptr<std::vector<std::string>>& entries) {
    std::wstring hint = text + L" : ";
    // Null entries give the text, " : " and " ..." alone; entries "a" and "b" give "a, b,  ..."
    // after the colon.
    if (entries) {
        for (const std::string& entry : *entries) {
            hint += PlekCoreUtils::toWideString(entry) + L", ";
        }
    }
    return hint + L" ...";
}
