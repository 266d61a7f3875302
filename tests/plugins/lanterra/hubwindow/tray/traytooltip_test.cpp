/*
 * Checks the tray icon's tip twice, first as text joined and cut by a plain function, then as the
 * simulated shell holds it for a real hub window. The window tests change the sign-in state, ask
 * for an update and read the tip back from the shell's list of icons. That needs a created window,
 * since creation is what puts the icon there, and a running shell, without which the update
 * reports failure.
 */
#include "hubwindow/tray/traytooltip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plugins/lanterra/hubwindow/hubwindowtest.h"

namespace hubwindowtest {
namespace {

std::wstring Text(std::size_t length) { return std::wstring(length, L'x'); }

TEST(TrayToolTipText, KeepsOneHundredCharactersAndCutsLongerTipsToNinetySevenAndAnEllipsis) {
    struct Case {
        std::wstring product;
        std::optional<std::wstring> second;
        std::wstring tip;
    };
    // The line break counts towards the limit: 50 + 1 + 49 is exactly 100 and stays whole, while
    // 50 + 1 + 50 is 101 and is cut to 97, which leaves 46 characters of the second line before
    // the three dots.
    const Case cases[] = {
        {L"Korvath Quelvo", std::nullopt, L"Korvath Quelvo"},
        {L"Korvath Quelvo", L"Signed out", L"Korvath Quelvo\nSigned out"},
        {Text(100), std::nullopt, Text(100)},
        {Text(101), std::nullopt, Text(97) + L"..."},
        {Text(50), Text(49), Text(50) + L"\n" + Text(49)},
        {Text(50), Text(50), Text(50) + L"\n" + Text(46) + L"..."},
    };
    for (const Case& c : cases) {
        const std::wstring tip = TrayToolTipText(c.product, c.second);
        EXPECT_EQ(tip, c.tip) << c.product.size();
        EXPECT_LE(tip.size(), kTrayToolTipLength);
    }
}

class TrayToolTipTest : public HubWindowTest {
protected:
    // The placeholder keeps a missing icon apart from an icon with an empty tip.
    std::wstring ShownTip() const {
        const auto icons = win32::sim::notificationIcons();
        return icons.empty() ? L"<no icon>" : icons.front().tip;
    }
};

TEST_F(TrayToolTipTest, TheIconShowsTheProductNameAndTheSignInState) {
    Create();
    struct Case {
        int state;
        const wchar_t* status;
        std::wstring tip;
    };
    // The status passed in counts only while signed in: "Busy" is dropped when signed out. State
    // 42 has no text of its own and drops the status too, leaving the bare product name.
    const Case cases[] = {
        {WaitingForNetwork, nullptr, L"Korvath Quelvo\nWaiting for network"},
        {SignedOut, L"Busy", L"Korvath Quelvo\nSigned out"},
        {Connecting, nullptr, L"Korvath Quelvo\nConnecting"},
        {SignedIn, nullptr, L"Korvath Quelvo"},
        {SignedIn, L"Available", L"Korvath Quelvo\nAvailable"},
        {42, L"Available", L"Korvath Quelvo"},
    };
    for (const Case& c : cases) {
        m_window->SetSignInState(static_cast<HubSignInState>(c.state));
        EXPECT_TRUE(m_window->UpdateTrayToolTip(c.status)) << c.state;
        EXPECT_EQ(ShownTip(), c.tip) << c.state;
    }
}

TEST_F(TrayToolTipTest, AnIconTheShellDoesNotHoldTakesNoTip) {
    // The name is set before Create because the tip is checked as creation leaves it, with no
    // update in between.
    m_host.setProductDisplayName(Text(120));
    Create();
    EXPECT_EQ(ShownTip(), Text(97) + L"...");
    win32::sim::stopShell();
    EXPECT_FALSE(m_window->UpdateTrayToolTip());
}

}  // namespace
}  // namespace hubwindowtest
