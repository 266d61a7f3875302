/*
 * Reads the port digit by digit, so a sign, a space or a trailing letter is refused.
 */
#include "module/automationport.h"

namespace {

constexpr std::uint32_t kFirstPort = 1;
constexpr std::uint32_t kLastPort = 65534;

}  // namespace

std::optional<std::uint32_t> AutomationPortFromText(std::wstring_view text) {
    if (text.empty()) {
        return kDefaultAutomationPort;
    }
    std::uint32_t port = 0;
    for (const wchar_t character : text) {
        if (character < L'0' || character > L'9') {
            return std::nullopt;
        }
        port = port * 10 + static_cast<std::uint32_t>(character - L'0');
        // Testing after each digit keeps the next multiplication from overflowing; "65535" is
        // refused at its fifth digit.
        if (port > kLastPort) {
            return std::nullopt;
        }
    }
    // Only zero, as in "0" or "000", gets here.
    if (port < kFirstPort) {
        return std::nullopt;
    }
    return port;
}
