/*
 * Builds the tip text and maps sign-in states to string ids. The caller loads the string for the
 * id and passes the text in as the second line.
 */
#include "hubwindow/tray/traytooltip.h"

namespace {

constexpr UINT kWaitingForNetworkString = 210;
constexpr UINT kSignedOutString = 118;
constexpr UINT kConnectingString = 119;
constexpr std::wstring_view kEllipsis = L"...";

}  // namespace

std::optional<UINT> SignInStateStringId(HubSignInState state) {
    switch (state) {
        case WaitingForNetwork:
            return kWaitingForNetworkString;
        case SignedOut:
            return kSignedOutString;
        case Connecting:
            return kConnectingString;
        default:
            return std::nullopt;
    }
}

std::wstring TrayToolTipText(const std::wstring& productLine, const std::optional<std::wstring>& secondLine) {
    std::wstring text = productLine;
    if (secondLine) {
        text += L'\n';
        text += *secondLine;
    }
    // The limit covers both lines and the break: 100 characters stay whole, while 101 are cut to
    // 97 plus three dots, which is 100 again.
    if (text.size() > kTrayToolTipLength) {
        text.resize(kTrayToolTipLength - kEllipsis.size());
        text += kEllipsis;
    }
    return text;
}
