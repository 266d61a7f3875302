/*
 * Cuts a command text into a kind, a path, a number or click point, and an optional text. Each
 * part loses its outer characters before ParsePath or Number reads it. The split parts are wiped
 * on both ways out of the parser, and the result wipes its own raw value and text when it is
 * destroyed.
 */
#include "hubwindow/automation/automationcommandtext.h"

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/secureerasestring.h"
#include "quelvoutils/stringutils.h"

namespace {

constexpr std::string_view kSignInMark = "[SIGNIN]";
constexpr std::size_t kLeastParts = 3;
constexpr std::size_t kPartsWithText = 4;

// The part without its first and last characters.
std::string Inner(const std::string& part) {
    // The length test also keeps size() - 2 from wrapping around for an empty or one-character
    // part.
    return part.size() < 2 ? std::string() : part.substr(1, part.size() - 2);
}

std::uint32_t Number(std::string_view text) {
    return quelvoutils::toUnsignedLong(PlekCoreUtils::toWideString(text));
}

std::vector<AutomationPathElement> ParsePath(const std::string& path) {
    std::vector<AutomationPathElement> elements;
    for (const std::wstring& element : PlekCoreUtils::split(PlekCoreUtils::toWideString(path), L";")) {
        const std::size_t colon = element.find(L':');
        // An element without a colon fills both fields with the same text; "a:b:c" is cut at the
        // first colon into "a" and "b:c".
        if (colon == std::wstring::npos) {
            elements.push_back({element, element});
        } else {
            elements.push_back({element.substr(0, colon), element.substr(colon + 1)});
        }
    }
    return elements;
}

void WipeAll(std::vector<std::string>& parts) {
    for (std::string& part : parts) {
        quelvoutils::secureEraseString(part);
    }
}

}  // namespace

AutomationCommandText::~AutomationCommandText() {
    quelvoutils::secureEraseString(rawValue);
    quelvoutils::secureEraseString(text);
}

std::optional<AutomationCommandText> ParseAutomationCommand(std::string_view command) {
    // With the sign-in mark anywhere in the command, "=" separates the parts, so a "-" inside them
    // does not split them.
    const std::string_view separator = command.find(kSignInMark) != std::string_view::npos ? "=" : "-";
    std::vector<std::string> parts = PlekCoreUtils::split(command, separator);
    if (parts.size() < kLeastParts) {
        WipeAll(parts);
        return std::nullopt;
    }
    AutomationCommandText parsed;
    parsed.kind = Inner(parts[0]);
    parsed.path = ParsePath(Inner(parts[1]));
    parsed.rawValue = Inner(parts[2]);
    const std::size_t colon = parsed.rawValue.find(':');
    // "[5]" sets only value, to 5; "[12:34]" sets x to 12 and y to 34 and leaves value alone.
    if (colon == std::string::npos) {
        parsed.value = Number(parsed.rawValue);
    } else {
        parsed.x = Number(std::string_view(parsed.rawValue).substr(0, colon));
        parsed.y = Number(std::string_view(parsed.rawValue).substr(colon + 1));
    }
    if (parts.size() == kPartsWithText) {
        parsed.text = Inner(parts[3]);
    }
    WipeAll(parts);
    return parsed;
}

// Keeps the low 16 bits of each coordinate, y in the upper half: x 10 and y 20 give 0x0014000A.
std::uint32_t PackClickPoint(std::uint32_t x, std::uint32_t y) {
    return ((y & 0xFFFFu) << 16) | (x & 0xFFFFu);
}
