#pragma once
// The text of one UI-automation command: four parts, each in square brackets, joined by
// "-" ("=" when the text holds "[SIGNIN]" anywhere, so that sign-in data may hold
// dashes): KIND, PATH, VALUE and TEXT, for example
//     [COMMAND]-[22331;22321:;20103:;20001:Quelvo]-[22331]-[]
// PATH names the target first and the top-level window last, each element an id and a
// name joined by ":" (an element without ":" is both). VALUE is one number, or x and y
// joined by ":". TEXT counts only when the command has exactly four parts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AutomationPathElement {
    std::wstring id;
    std::wstring name;  // may be empty: any window of the id matches
};

struct AutomationCommandText {
    AutomationCommandText() = default;
    // The texts may hold sign-in data: they are overwritten when the command goes.
    ~AutomationCommandText();
    AutomationCommandText(const AutomationCommandText&) = delete;
    AutomationCommandText& operator=(const AutomationCommandText&) = delete;
    AutomationCommandText(AutomationCommandText&&) = default;
    AutomationCommandText& operator=(AutomationCommandText&&) = default;

    std::string kind;
    // The target first, the top-level window last.
    std::vector<AutomationPathElement> path;
    // VALUE as one number; 0 when it holds x and y.
    std::uint32_t value = 0;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    // VALUE as it stands, without its brackets (a headset command).
    std::string rawValue;
    std::string text;
};

// Nothing for a text of fewer than three parts.
std::optional<AutomationCommandText> ParseAutomationCommand(std::string_view command);

// A click's point as a mouse message's lParam: y in the high word, x in the low word,
// each cut to 16 bits.
std::uint32_t PackClickPoint(std::uint32_t x, std::uint32_t y);
