#pragma once
// The lines of the change-password dialog's two rule lists for a password policy, as
// values: which list and line each rule takes, its text's string id and the number the
// text names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qarn/passwordresetcallback.h"
#include "win32/types.h"

struct PasswordRuleLine {
    static constexpr int kMustContain = 0;
    static constexpr int kCannotContain = 1;

    int list = kMustContain;
    int index = 0;
    UINT textId = 0;
    // The number that fills the text's "%s"; nothing for a text without one.
    std::optional<std::int32_t> number;
    // The line's hint lists the easy-to-guess entries (EasyToGuessHint).
    bool listsEasyToGuess = false;

    bool operator==(const PasswordRuleLine&) const = default;
};

// The lines in the order they are set: must contain the minimum length (125), alphabetic
// (129), numeric (130) and special characters (131), each when above 0, and mixed case
// (132), each on the next line; cannot contain easy-to-guess passwords (133) on line 0,
// then the previous passwords (134, with their number, whatever it is) on the next line.
std::vector<PasswordRuleLine> PasswordRuleLines(const QarnUnified::PasswordPolicyRules& rules);

// The easy-to-guess line's hint: its text, " : ", each entry followed by ", " (the last
// one too), then " ...".
std::wstring EasyToGuessHint(const std::wstring& text,
                             const std::shared_ptr<std::vector<std::string>>& entries);
