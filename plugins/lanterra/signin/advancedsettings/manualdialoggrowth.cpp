/*
 * Computes how much taller the dialog must be and where it then stands, as pure arithmetic that
 * the view applies with SetWindowPos.
 */
#include "signin/advancedsettings/manualdialoggrowth.h"

#include <algorithm>

#include "win32/muldiv.h"

namespace {

constexpr int kLayoutDpi = 96;

int Height(LayoutSpan span) { return static_cast<int>(span.bottom) - static_cast<int>(span.top); }

int TallestScreen(const std::vector<LayoutSpan>& serverScreens) {
    int tallest = 0;
    for (const LayoutSpan& screen : serverScreens) {
        tallest = std::max(tallest, Height(screen));
    }
    return tallest;
}

}  // namespace

int ManualDialogGrowth(LayoutSpan accounts, const std::vector<LayoutSpan>& serverScreens,
                       LayoutSpan loginLabel, UINT dpi) {
    const int growth = Height(accounts) + TallestScreen(serverScreens) + Height(loginLabel);
    const int scale = dpi == 0 ? kLayoutDpi : static_cast<int>(dpi);
    // At 144 dpi a growth of 300 becomes 300 * 144 / 96 = 450.
    return scale == kLayoutDpi ? growth : MulDiv(growth, scale, kLayoutDpi);
}

ManualDialogPlacement GrowManualDialog(const RECT& dialog, int growth, const RECT& workArea) {
    // With top 100, growth 300 and a work area from 0, 100 - 150 = -50 is raised to 0; the height
    // still grows by 300.
    const int top = std::max<int>(dialog.top - growth / 2, workArea.top);
    return {dialog.left, top, dialog.right - dialog.left, dialog.bottom - dialog.top + growth};
}
