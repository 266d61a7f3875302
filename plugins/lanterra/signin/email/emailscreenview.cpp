/*
 * Runs the e-mail screen's window: control events go out as observer reports, and the controller's
 * calls come back as changes to the controls. Initialize makes the window, binds the controls and
 * only then reports creation, since the controller may set the prompt in reply. Commands pass from
 * ProcessWindowMessage to OnCommand, which reads the edit's text when a report needs it. SetBusy
 * and SetReady swap the Continue area and the progress row.
 */
#include "signin/email/emailscreenview.h"

#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "signin/banner/bannerkind.h"
#include "signin/banner/screenbanner.h"
#include "signin/email/iemailscreenviewoberver.h"
#include "signin/viewelements.h"
#include "signin/viewwindow.h"
#include "win32/messages.h"

namespace {

constexpr UINT kTemplate = 20538;
constexpr int kEdit = 20544;
constexpr int kContinue = 20543;
constexpr int kContinueArea = 22386;
constexpr int kLink = 21877;
constexpr int kProgressPanel = 22160;
constexpr int kProgressText = 21881;
constexpr int kBannerArea = 20712;
constexpr UINT kLinkText = 212;  // "Advanced settings"
constexpr int kEditFrameWidth = 3;
constexpr DWORD kEditFrameColour = 0xFF808080;
// A command of the window that the view takes without doing anything.
constexpr WORD kIgnoredCommand = 35773;

}  // namespace

void EmailScreenView::Initialize(std::shared_ptr<IVisualWindow> parent) {
    if (HasWindow()) {
        return;
    }
    const HVEXAWND window = CreateScreenWindow(parent, kTemplate, GetFactory());
    if (window == nullptr) {
        return;
    }
    m_edit = OQ::CVexaEditT<>(vexaGetDlgItem(window, kEdit));
    m_continue = OQ::CVexaButtonT(vexaGetDlgItem(window, kContinue));
    m_link = OQ::CVexaButtonT(vexaGetDlgItem(window, kLink));
    m_link.SendMessage(VEXAM_SETLOCALIZEDTEXT, kLinkText, 0);
    m_progressText = OQ::CVexaStaticT<>(vexaGetDlgItem(window, kProgressText));
    m_progressPanel = vexaGetDlgItem(window, kProgressPanel);
    m_edit.SetFrame(kEditFrameWidth, kEditFrameColour);
    Notify(&IEmailScreenViewOberver::OnViewCreated);
}

void EmailScreenView::ShowWindow() { ShowViewWindow(m_hVexaWnd); }
void EmailScreenView::HideWindow() { HideViewWindow(m_hVexaWnd); }
void EmailScreenView::Enable() { EnableViewWindow(m_hVexaWnd); }
void EmailScreenView::Disable() { DisableViewWindow(m_hVexaWnd); }
void EmailScreenView::SetBusy() { ShowProgressRow(true); }
void EmailScreenView::SetReady() { ShowProgressRow(false); }

void EmailScreenView::ShowProgressRow(bool busy) {
    // Until Initialize has bound the controls, SetBusy and SetReady have no effect.
    if (m_progressText.IsNull() || m_continue.IsNull()) {
        return;
    }
    // The Continue area gets the opposite state to the panel and its text, so a busy value of true
    // hides the first and shows the other two.
    ShowWindowInPlace(vexaGetDlgItem(m_hVexaWnd, kContinueArea), !busy);
    ShowWindowInPlace(m_progressPanel, busy);
    ShowWindowInPlace(m_progressText, busy);
}

// The edit's change notice enables Continue; the focus goes to Continue unless its area
// is disabled.
void EmailScreenView::SetEmailAddress(const std::wstring& address) {
    m_edit.SetWindowText(address);
    OQ::CVexaApp* app = vexaGetApp20190619(m_hVexaWnd);
    // Without an application object the address is still set; only the focus move is left out.
    if (app == nullptr) {
        return;
    }
    const HVEXAWND area = vexaGetDlgItem(m_hVexaWnd, kContinueArea);
    const bool areaDisabled = (vexaGetStyle(area) & WS_DISABLED) != 0;
    app->SetFocus(areaDisabled ? m_edit.GetHandle() : m_continue.GetHandle());
}

// Information shows as the kind without a look: this screen has no information banner.
void EmailScreenView::ShowMessage(int type, const std::wstring& text) {
    // A message that arrives before the window exists is dropped, not kept for later.
    if (!HasWindow()) {
        return;
    }
    // shared_from_this requires the view to be owned by a shared_ptr, so it cannot be a plain
    // local object.
    m_banner = ShowScreenBanner(vexaGetDlgItem(m_hVexaWnd, kBannerArea), BannerKindOf(type, false), text,
                                shared_from_this());
}

void EmailScreenView::HideMessage() {
    // Null before the first message, when there is nothing to hide. Hiding keeps the pointer.
    if (m_banner) {
        m_banner->HideMessage();
    }
}

void EmailScreenView::OnMessagePressed() { Notify(&IEmailScreenViewOberver::OnMessagePressed); }

BOOL EmailScreenView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                           DWORD) {
    if (message == WM_CREATE) {
        // The edit is looked up by identifier because m_edit is bound only after
        // CreateScreenWindow returns. OR-ing in ES_CENTER keeps the edit's other style bits.
        const HVEXAWND edit = vexaGetDlgItem(m_hVexaWnd, kEdit);
        vexaSetStyle(edit, vexaGetStyle(edit) | ES_CENTER);
        return FALSE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    return OnCommand(LOWORD(wParam), HIWORD(wParam), result) ? TRUE : FALSE;
}

// The view's reports leave the command to the default processing too.
bool EmailScreenView::OnCommand(WORD id, WORD code, LRESULT& result) {
    // Enter can arrive while the edit is empty; the empty text is still reported, and the
    // controller's address check refuses it.
    if (id == IDOK || id == kContinue) {
        Notify(&IEmailScreenViewOberver::OnEmailEnteredPressed, m_edit.GetWindowText());
    } else if (id == kLink) {
        Notify(&IEmailScreenViewOberver::OnAdvancedSettingsPressed);
    } else if (id == kEdit && code == EN_CHANGE) {
        Notify(&IEmailScreenViewOberver::OnEmailTextChanged, m_edit.GetWindowText());
    } else if (id == kIgnoredCommand) {
        // The one branch that returns true, which ends the command here with a result of 0.
        result = 0;
        return true;
    }
    return false;
}
