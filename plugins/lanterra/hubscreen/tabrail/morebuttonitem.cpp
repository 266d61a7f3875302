/*
 * Answers the keyboard and focus messages that set "More" apart from a tab button and leaves the
 * rest to TabButtonItem. An arrow key walks the sibling windows to the nearest shown one, which
 * takes both focus and check.
 */
#include "hubscreen/tabrail/morebuttonitem.h"

#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "win32/input.h"
#include "win32/messages.h"

namespace {

constexpr int kLabel = 20197;
constexpr int kLabelSelected = 0;
constexpr int kLabelNormal = 1;

}  // namespace

BOOL MoreButtonItem::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD msgMapId) {
    // Messages of an alternate message map are left unhandled and do not reach the base class
    // either.
    if (msgMapId != 0) {
        return FALSE;
    }
    switch (message) {
        case WM_GETDLGCODE:
            result = DLGC_BUTTON | DLGC_RADIOBUTTON;
            return TRUE;
        case BM_GETCHECK:
            result = BST_CHECKED;
            return TRUE;
        case WM_KEYDOWN:
            if (wParam != VK_UP && wParam != VK_DOWN) {
                return FALSE;
            }
            // With no shown sibling in that direction the key stays unhandled.
            result = StepTo(wParam == VK_UP) ? 1 : 0;
            return result != 0 ? TRUE : FALSE;
        case WM_SETFOCUS:
            SetPartColour(kLabel, kLabelSelected);
            // The focus messages only recolour the label; FALSE lets the normal focus handling go
            // on.
            return FALSE;
        case WM_KILLFOCUS:
            // A selected "More" keeps the selected colour after the focus has moved away.
            if (!m_selected) {
                SetPartColour(kLabel, kLabelNormal);
            }
            return FALSE;
        default:
            return TabButtonItem::ProcessWindowMessage(window, message, wParam, lParam, result, msgMapId);
    }
}

// Checking the tab button found selects its tab.
bool MoreButtonItem::StepTo(bool up) {
    for (HVEXAWND sibling = vexaGetWindow(m_hVexaWnd, up ? VEXAGW_HWNDPREV : VEXAGW_HWNDNEXT); sibling != nullptr;
         sibling = vexaGetWindow(sibling, up ? VEXAGW_HWNDPREV : VEXAGW_HWNDNEXT)) {
        // Buttons of tabs that do not fit are hidden but still siblings, so the walk passes over
        // them.
        if ((vexaGetStyle(sibling) & WS_VISIBLE) != 0) {
            OQ::CVexaApp::GetCurrentSession()->SetFocus(sibling);
            OQ::CVexaButtonT(sibling).SetCheck(BST_CHECKED);
            return true;
        }
    }
    return false;
}
