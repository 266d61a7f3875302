/*
 * Turns the sign-in form's window commands into observer notices, and calls from outside into
 * changes of its controls. Initialize makes the window, looks up the controls and then announces
 * the view; from there ProcessWindowMessage takes WM_COMMAND apart and OnCommand picks the
 * handler. Enter and Sign In both end in ReadCredentials, which passes the name and password on if
 * they pass its checks. SetBusy and SetReady swap Sign In with the progress panel and also clear
 * the banner, so a message must be shown after them, not before.
 */
#include "signin/password/normalauthenticationscreenview.h"

#include "common/hostlog.h"
#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "signin/banner/bannerkind.h"
#include "signin/banner/screenbanner.h"
#include "signin/layoutmargins.h"
#include "signin/password/inormalauthenticationscreenviewobserver.h"
#include "signin/viewactiontrace.h"
#include "signin/viewelements.h"
#include "signin/viewwindow.h"

namespace {

// The screen's layout template and its controls.
namespace Layout {
constexpr UINT Template = 20016;
constexpr UINT Prompt = 20770;
constexpr UINT UserName = 20092;
constexpr UINT Password = 20094;
constexpr UINT SignIn = 20073;
constexpr UINT ProgressPanel = 22032;
constexpr UINT ForgotPasswordLink = 20535;
constexpr UINT InputArea = 20130;
constexpr UINT LogoArea = 22211;
constexpr UINT BannerHost = 22209;
// The frame inside the banner host in which a banner is made.
constexpr UINT BannerFrame = 20729;
}  // namespace Layout

// The Enter key's command.
constexpr WORD kOkCommand = 1;
// A command that the screen takes without doing anything.
constexpr WORD kConsumedCommand = 35774;

// Sign In's text while it is disabled: #808080, opaque.
constexpr DWORD kDisabledSignInTextColour = 0xFF808080;
// The logo area's bottom margin while a banner is shown, and without one.
constexpr float kLogoMarginWithBanner = 8;
constexpr float kLogoMarginWithoutBanner = 35;

// Tests the window's own WS_VISIBLE style bit; a null handle counts as not shown.
bool IsShown(HVEXAWND window) { return window != nullptr && (vexaGetStyle(window) & WS_VISIBLE) != 0; }

// The text travels as a bare pointer in the LPARAM, so the string must stay alive until
// SendMessage returns.
void SetHint(const OQ::CVexaWindow& control, const std::wstring& hint) {
    control.SendMessage(VEXAM_SETHINT, 0, reinterpret_cast<LPARAM>(hint.c_str()));
}

}  // namespace

// The view has to be owned by a shared_ptr, because ShowMessage calls shared_from_this.
std::shared_ptr<NormalAuthenticationScreenView> NormalAuthenticationScreenView::Create(
    IPluginRuntime* runtime) {
    return std::make_shared<NormalAuthenticationScreenView>(runtime);
}

// The runtime is kept as a raw pointer and used again at each traced sign-in command, so it must
// outlive the view.
NormalAuthenticationScreenView::NormalAuthenticationScreenView(IPluginRuntime* runtime)
    : m_runtime(runtime) {}

void NormalAuthenticationScreenView::Initialize(std::shared_ptr<IVisualWindow> parent) {
    // A second call changes nothing: the window, its controls and their contents stay, and the
    // observers are not told again.
    if (HasWindow()) {
        return;
    }
    CreateScreenWindow(parent, Layout::Template, GetFactory());
    // The controls must be looked up before OnViewCreated goes out, since an observer may answer
    // it by calling this view's setters.
    LookUpControls();
    m_signIn.SetTextColor(VEXA_BUTTONSTATE_DISABLED, kDisabledSignInTextColour);
    Notify(&INormalAuthenticationScreenViewObserver::OnViewCreated);
}

void NormalAuthenticationScreenView::LookUpControls() {
    if (!HasWindow()) {
        return;
    }
    const auto find = [this](UINT id) {
        return vexaGetDlgItem(m_hVexaWnd, id);
    };
    m_userName = OQ::CVexaEditT<>(find(Layout::UserName));
    // The password edit is subclassed, where the others are just wrapped or kept as handles; the
    // subclassing is undone on WM_DESTROY.
    m_password.SubclassWindow(find(Layout::Password));
    m_signIn = OQ::CVexaButtonT(find(Layout::SignIn));
    m_progressPanel = find(Layout::ProgressPanel);
    m_forgotPasswordLink = OQ::CVexaButtonT(find(Layout::ForgotPasswordLink));
    m_inputArea = find(Layout::InputArea);
    m_prompt = OQ::CVexaStaticT<>(find(Layout::Prompt));
    m_logoArea = find(Layout::LogoArea);
    m_bannerHost = find(Layout::BannerHost);
}

bool NormalAuthenticationScreenView::HasWindow() { return m_hVexaWnd != nullptr; }

void NormalAuthenticationScreenView::ShowWindow() { ShowViewWindow(m_hVexaWnd); }

// The password edit is emptied, so that no password outlives the screen's showing.
void NormalAuthenticationScreenView::HideWindow() {
    HideViewWindow(m_hVexaWnd);
    if (!m_password.IsNull()) {
        const std::wstring blanks(static_cast<std::size_t>(m_password.GetWindowTextLength()), L'\0');
        m_password.SetWindowText(blanks);
    }
}

void NormalAuthenticationScreenView::Enable() { EnableViewWindow(m_hVexaWnd); }

void NormalAuthenticationScreenView::Disable() { DisableViewWindow(m_hVexaWnd); }

// Disabling the input area blocks entry while the sign-in runs, and the progress panel takes the
// place of Sign In. SetReady reverses these steps.
void NormalAuthenticationScreenView::SetBusy() {
    HideMessage();
    if (m_inputArea != nullptr) {
        vexaEnableWindow(m_inputArea, FALSE);
    }
    ShowWindowInPlace(m_progressPanel, true);
    ShowWindowInPlace(m_signIn, false);
}

void NormalAuthenticationScreenView::SetReady() {
    HideMessage();
    if (m_inputArea != nullptr) {
        vexaEnableWindow(m_inputArea, TRUE);
    }
    // Sign In's state is worked out afresh from the two edits, not simply switched on: with a user
    // name but an empty password it comes back visible yet disabled.
    m_signIn.EnableWindow(BothTextsGiven());
    ShowWindowInPlace(m_progressPanel, false);
    ShowWindowInPlace(m_signIn, true);
}

// A missing edit counts as empty.
bool NormalAuthenticationScreenView::BothTextsGiven() const {
    return m_userName.GetWindowTextLength() > 0 && m_password.GetWindowTextLength() > 0;
}

void NormalAuthenticationScreenView::ShowMessage(int type, const std::wstring& text) {
    if (m_bannerHost == nullptr) {
        return;
    }
    ShowWindowInPlace(m_bannerHost, true);
    SetLogoBottomMargin(kLogoMarginWithBanner);
    // The new banner replaces the one held in m_banner and gets this view as its observer, which
    // is how a press on it reaches OnMessagePressed.
    m_banner = ShowScreenBanner(vexaGetDlgItem(m_hVexaWnd, Layout::BannerFrame), BannerKindOf(type, false),
                                text, shared_from_this());
}

void NormalAuthenticationScreenView::HideMessage() {
    if (m_bannerHost == nullptr) {
        return;
    }
    ShowWindowInPlace(m_bannerHost, false);
    SetLogoBottomMargin(kLogoMarginWithoutBanner);
    // There is no banner until the first ShowMessage, yet SetBusy and SetReady come through here
    // regardless. The object is kept after hiding.
    if (m_banner) {
        m_banner->HideMessage();
    }
}

void NormalAuthenticationScreenView::SetLogoBottomMargin(float margin) {
    SetControlMargin(m_logoArea, MarginSide::Bottom, margin);
}

void NormalAuthenticationScreenView::SetUsername(const std::wstring& userName) {
    if (!m_userName.IsNull()) {
        m_userName.SetWindowText(userName);
    }
}

void NormalAuthenticationScreenView::SetDummyPasswordMode(bool dummy) {
    m_password.SetDummyPasswordMode(dummy);
}

// Tells the mode, not the content: outside dummy-password mode the answer is true even while the
// edit is empty.
bool NormalAuthenticationScreenView::IsPasswordTyped() { return !m_password.IsDummyPasswordMode(); }

void NormalAuthenticationScreenView::SetForgotPasswordUrl(const std::wstring& url) {
    if (m_forgotPasswordLink.IsNull()) {
        return;
    }
    // Equality here means that the visibility is out of step with the URL. With a URL and a hidden
    // link, false == false shows it; with no URL and a visible link, true == true hides it; in the
    // other two cases the link already stands right.
    if (url.empty() == IsShown(m_forgotPasswordLink)) {
        ShowWindowInPlace(m_forgotPasswordLink, !url.empty());
    }
    SetHint(m_forgotPasswordLink, url);
}

void NormalAuthenticationScreenView::SetPrompt(const std::wstring& prompt) {
    if (m_prompt.IsNull()) {
        return;
    }
    m_prompt.SetWindowText(prompt);
    SetHint(m_prompt, prompt);
}

void NormalAuthenticationScreenView::SetUsernameDisabled(bool disabled) {
    m_userName.EnableWindow(!disabled);
}

// Works on the same enabled state as SetUsernameDisabled, so the later call of the two decides.
void NormalAuthenticationScreenView::SetUsernameReadOnly(bool readOnly) {
    m_userName.EnableWindow(!readOnly);
}

// The user name comes before the password, and Sign In gets the focus once both hold text. With a
// name filled in and no password, the focus lands in the password edit.
void NormalAuthenticationScreenView::FocusFirstEmptyField() {
    OQ::CVexaApp* app = HasWindow() ? vexaGetApp20190619(m_hVexaWnd) : nullptr;
    if (app == nullptr) {
        return;
    }
    if (m_userName.GetWindowTextLength() == 0) {
        app->SetFocus(m_userName);
    } else if (m_password.GetWindowTextLength() == 0) {
        app->SetFocus(m_password);
    } else {
        app->SetFocus(m_signIn);
    }
}

std::wstring NormalAuthenticationScreenView::GetUsername() {
    const std::wstring text = m_userName.GetWindowText();
    // Cuts the text at its first null character, so "ann" followed by two nulls gives "ann".
    // Without a null, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find(L'\0'));
}

qarn::SecureString NormalAuthenticationScreenView::GetPassword() { return m_password.GetWindowSecureText(); }

void NormalAuthenticationScreenView::OnMessagePressed() {
    Notify(&INormalAuthenticationScreenViewObserver::OnMessagePressed);
}

// The handlers leave the commands to the library's default processing too; only the
// consumed command is marked handled.
BOOL NormalAuthenticationScreenView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM,
                                                          LRESULT& result, DWORD msgMapId) {
    // Messages for another message map than the main one, number 0, are left alone.
    if (msgMapId != 0) {
        return FALSE;
    }
    if (message == WM_DESTROY) {
        m_password.UnsubclassWindow();
        return FALSE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    if (LOWORD(wParam) == kConsumedCommand) {
        result = 0;
        return TRUE;
    }
    // The low word is the control's id and the high word its notification code: typing in the
    // password edit arrives as 20094 with EN_CHANGE.
    OnCommand(LOWORD(wParam), HIWORD(wParam));
    return FALSE;
}

// The edits are told apart by notification code as well as id, while Enter, Sign In and the
// forgot-password link act on the id alone.
void NormalAuthenticationScreenView::OnCommand(WORD id, WORD code) {
    if (id == kOkCommand) {
        OnOKPressed();
    } else if (id == Layout::SignIn) {
        OnLogin();
    } else if ((id == Layout::UserName || id == Layout::Password) && code == EN_CHANGE) {
        OnCredentialsChanged(id);
    } else if (id == Layout::UserName && code == EN_KILLFOCUS) {
        // A loss of focus while the window is not visible is not reported as the user leaving the
        // field.
        if (IsShown(m_hVexaWnd)) {
            Notify(&INormalAuthenticationScreenViewObserver::OnUsernameFocusLost);
        }
    } else if (id == Layout::ForgotPasswordLink) {
        Notify(&INormalAuthenticationScreenViewObserver::OnForgotPasswordPressed);
    }
}

void NormalAuthenticationScreenView::OnOKPressed() {
    TraceViewCommand({m_runtime, LogLevel::Info, "NormalAuthenticationScreenView::OnOKPressed"}, m_hVexaWnd,
                     kOkCommand, L"Non-SSO OK button pressed");
    ReadCredentials();
}

void NormalAuthenticationScreenView::OnLogin() {
    TraceViewCommand({m_runtime, LogLevel::Info, "NormalAuthenticationScreenView::OnLogin"}, m_hVexaWnd,
                     Layout::SignIn, L"Non-SSO signin button clicked");
    ReadCredentials();
}

// A change in either edit can enable or disable Sign In, but the observers hear just of the user
// name's.
void NormalAuthenticationScreenView::OnCredentialsChanged(WORD id) {
    m_signIn.EnableWindow(BothTextsGiven());
    if (id == Layout::UserName) {
        Notify(&INormalAuthenticationScreenViewObserver::OnUsernameChanged);
    }
}

// In dummy-password mode the password stays empty: the controller signs in with the
// remembered one.
void NormalAuthenticationScreenView::ReadCredentials() {
    const std::wstring userName = GetUsername();
    qarn::SecureString password;
    if (!m_password.IsDummyPasswordMode()) {
        password = m_password.GetWindowSecureText();
        // Enter arrives as its own command, whatever Sign In's enabled state, so empty fields have
        // to be caught again here. An empty password ends the attempt without any notice to the
        // observers.
        if (password.isEmpty()) {
            return;
        }
    }
    if (userName.empty()) {
        return;
    }
    Notify(&INormalAuthenticationScreenViewObserver::OnCredentialsEntered, userName, password);
}
