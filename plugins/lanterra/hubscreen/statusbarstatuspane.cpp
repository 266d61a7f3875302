/*
 * Drives a status pane's two child controls by their window handles. TakeControls has to run once
 * the pane's window exists and before SetText, which uses the handles it stored.
 */
#include "hubscreen/statusbarstatuspane.h"

#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr int kSpinner = 20828;
constexpr int kText = 20827;
// Only the visibility changes, so the zero position and size passed with these flags are ignored.
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;

}  // namespace

void CHubScreenView::StatusBarStatusPane::TakeControls() {
    m_spinner = vexaGetDlgItem(m_hVexaWnd, kSpinner);
    m_text = vexaGetDlgItem(m_hVexaWnd, kText);
}

void CHubScreenView::StatusBarStatusPane::SetText(std::wstring text, bool spinner) {
    vexaSetWindowPos(m_spinner, nullptr, 0, 0, 0, 0,
                     kKeepPlace | (spinner ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    vexaSendMessage(m_text, WM_SETTEXT, 0, text.empty() ? 0 : reinterpret_cast<LPARAM>(text.c_str()));
}
