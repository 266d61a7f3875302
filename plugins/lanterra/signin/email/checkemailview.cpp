/*
 * Turns the check-your-e-mail window's creation, showing and link commands into observer reports.
 * Initialize makes the window, binds the text control and then reports creation; ShowWindow
 * reports each showing, and ProcessWindowMessage sorts the link commands by identifier.
 */
#include "signin/email/checkemailview.h"

#include "signin/email/icheckemailviewoberver.h"
#include "signin/viewelements.h"
#include "signin/viewwindow.h"
#include "win32/messages.h"

namespace {

constexpr UINT kTemplate = 27001;
constexpr int kMessageText = 27011;
constexpr WORD kAlreadyVerifiedLink = 27012;
constexpr WORD kResendLink = 27013;
constexpr WORD kSwitchAccountLink = 27015;

}  // namespace

void CheckEmailView::Initialize(std::shared_ptr<IVisualWindow> parent) {
    // A call while the window exists changes nothing and sends no second creation report.
    if (HasWindow()) {
        return;
    }
    const HVEXAWND window = CreateScreenWindow(parent, kTemplate, GetFactory());
    if (window == nullptr) {
        return;
    }
    // Bound before the report below, because the controller answers that report by setting the
    // text through this control.
    m_messageText = OQ::CVexaStaticT<>(vexaGetDlgItem(window, kMessageText));
    Notify(&ICheckEmailViewOberver::OnViewCreated);
}

// Showing the window has the text filled in again.
void CheckEmailView::ShowWindow() {
    if (!HasWindow()) {
        return;
    }
    ShowViewWindow(m_hVexaWnd);
    Notify(&ICheckEmailViewOberver::OnViewShown);
}

void CheckEmailView::HideWindow() { HideViewWindow(m_hVexaWnd); }
void CheckEmailView::Enable() { EnableViewWindow(m_hVexaWnd); }
void CheckEmailView::Disable() { DisableViewWindow(m_hVexaWnd); }

// The links' reports leave the command to the default processing too.
BOOL CheckEmailView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&, DWORD) {
    if (message != WM_COMMAND) {
        return FALSE;
    }
    // The low word is the control's identifier; the notification code in the high word is not
    // looked at.
    switch (LOWORD(wParam)) {
        case kAlreadyVerifiedLink:
            Notify(&ICheckEmailViewOberver::OnAlreadyVerifiedPressed);
            break;
        case kResendLink:
            Notify(&ICheckEmailViewOberver::OnResendVerificationPressed);
            break;
        case kSwitchAccountLink:
            Notify(&ICheckEmailViewOberver::OnSwitchAccountPressed);
            break;
        default:
            break;
    }
    return FALSE;
}
