/*
 * Turns a mouse release on a dock button into a call to its handler, and shows a count as a badge.
 * Init looks up the two badge elements that SetBadge later writes to, so it has to run first.
 * ProcessWindowMessage and TakeClickNotice share mClickReported: the first sets it, the second
 * reads and clears it, so that one click is not reported twice.
 */
#include "hubscreen/dock/dockwindowbutton.h"

#include "com/bstrholder.h"
#include "common/pluginmodule.h"
#include "oq/vexamessages.h"
#include "text/displayhelpers.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr int kBadgeText = 20434;
constexpr int kBadgeWindow = 22262;
constexpr UINT kBadgePicture = 22259;
constexpr UINT kLargeBadgePicture = 22260;
constexpr INT kLargestSmallBadge = 99;

void ShowElement(HVEXAWND part, bool shown) {
    vexaSetWindowPos(part, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

}  // namespace

DockWindowButton* DockWindowButton::FromWindow(HVEXAWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    // The tag is an untyped pointer, so it is first taken as the library's item type; the
    // dynamic_cast then gives null for an item of another class.
    return dynamic_cast<DockWindowButton*>(static_cast<OQ::VexaStackPanelItem*>(vexaGetTag(window)));
}

BOOL DockWindowButton::ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result,
                                            DWORD msgMapId) {
    if (msgMapId == 0 && message == WM_LBUTTONUP) {
        if (mHandler != nullptr) {
            mHandler->OnDockButtonPressed(mTabId);
        }
        // Without a handler nothing was reported, so the flag is false and the stack's notice
        // still counts.
        mClickReported = mHandler != nullptr;
        result = 0;
    }
    return FALSE;
}

void DockWindowButton::Init(const std::wstring& text, void* value) {
    OQ::VexaStackPanelItem::Init(text, value);
    mBadgeText = OQ::CVexaButtonT(vexaGetDlgItem(m_hVexaWnd, kBadgeText));
    mBadgeWindow = OQ::CVexaWindow(vexaGetDlgItem(m_hVexaWnd, kBadgeWindow));
    vexaSendMessage(m_hVexaWnd, VEXAM_SETHINT, 0, text.empty() ? 0 : reinterpret_cast<LPARAM>(text.c_str()));
}

void DockWindowButton::SetBadge(INT count) const {
    const com::Bstr text = com::Bstr::Adopt(GetBadgeText(count));
    if (text.Get() == nullptr || *text.Get() == L'\0') {
        ShowElement(mBadgeWindow, false);
        ShowElement(mBadgeText, false);
        vexaSendMessage(mBadgeText, VEXAM_SETLOCALIZEDTEXT, 0, 0);
        return;
    }
    vexaSendMessage(mBadgeText, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.Get()));
    ShowElement(mBadgeText, true);
    // The strict comparison keeps 99 on the small picture; 100 is the first count on the large
    // one.
    vexaSendMessage(mBadgeWindow, VEXAM_SETPICTURE,
                    count > kLargestSmallBadge ? kLargeBadgePicture : kBadgePicture,
                    reinterpret_cast<LPARAM>(PluginModule::Instance()));
    ShowElement(mBadgeWindow, true);
}

bool DockWindowButton::TakeClickNotice() {
    const bool reported = mClickReported;
    mClickReported = false;
    return !reported;
}
