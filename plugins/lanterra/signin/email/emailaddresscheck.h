#pragma once
// The e-mail screen's check of the address the user confirms, used as the edit holds it
// (no trimming): not empty, exactly one at sign, and neither the first nor the last
// character. A refused entry is logged only by its length and whether it holds an at
// sign, never as typed: users type passwords into the wrong field.

#include <string>
#include <string_view>

bool IsAcceptedEmailAddress(std::wstring_view text);
// "Invalid email address entered: " and the entry's length and whether it holds '@'.
std::string RefusedEmailAddressLogText(std::wstring_view text);
