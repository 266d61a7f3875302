#include "signin/sso/ssosigninscreenview.h"

#include <utility>

#include "common/hostlog.h"
#include "oq/vexamessages.h"
#include "signin/avatarphoto.h"
#include "signin/banner/bannerkind.h"
#include "signin/banner/screenbanner.h"
#include "signin/layoutmargins.h"
#include "signin/sso/issosigninscreenviewoberver.h"
#include "signin/viewactiontrace.h"
#include "signin/viewelements.h"
#include "signin/viewwindow.h"
#include "text/resourcestrings.h"
#include "win32/messages.h"

namespace {

// The layout template of the screen and its controls.
constexpr UINT kTemplate = 20772;
constexpr UINT kAvatar = 22061;
constexpr UINT kName = 22059;
constexpr UINT kBannerArea = 20729;
constexpr UINT kSignInButton = 20775;
constexpr UINT kResetLink = 21872;

constexpr UINT kResetLinkText = 211;
// Sign In's top margin with a banner above it, and without one.
constexpr float kSignInMarginWithBanner = 4;
constexpr float kSignInMarginWithoutBanner = 106;

}  // namespace

std::shared_ptr<SSOSignInScreenView> SSOSignInScreenView::Create(
    std::shared_ptr<Resource::IResourceLoader> resourceLoader,
    const std::shared_ptr<QarnUnified::ConfigService>& /*config*/, IPluginRuntime* runtime) {
    return std::make_shared<SSOSignInScreenView>(std::move(resourceLoader), runtime);
}

SSOSignInScreenView::SSOSignInScreenView(std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                                         IPluginRuntime* runtime)
    : m_resourceLoader(std::move(resourceLoader)), m_runtime(runtime) {}

// The window stays; only this view's handling is taken off it.
SSOSignInScreenView::~SSOSignInScreenView() { UnsubclassWindow(); }

// Each handler leaves the command unhandled, so it also reaches the default processing.
BOOL SSOSignInScreenView::ProcessWindowMessage(HWND /*window*/, UINT message, WPARAM wParam,
                                               LPARAM /*lParam*/, LRESULT& /*result*/, DWORD /*msgMapId*/) {
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (LOWORD(wParam)) {
        case kSignInButton:
            OnSSOSigninBtnPressed();
            break;
        case kResetLink:
            OnResetButtonPressed();
            break;
        default:
            break;
    }
    return FALSE;
}

// The parent is the sign-in frame; without its handle no window is made.
void SSOSignInScreenView::Initialize(std::shared_ptr<IVisualWindow> parent) {
    if (CreateScreenWindow(parent, kTemplate, GetFactory()) == nullptr) {
        return;
    }
    m_croppedImage = std::make_shared<OQ::VexaCroppedImage>(true);
    m_croppedImage->SubclassWindow(Control(kAvatar));
    UpdateResetLink(m_resetLinkFlag);
    Notify(&ISSOSignInScreenViewOberver::OnViewCreated);
}

void SSOSignInScreenView::ShowWindow() {
    ShowViewWindow(m_hVexaWnd);
    Notify(&ISSOSignInScreenViewOberver::OnSSOViewDisplayed);
}

void SSOSignInScreenView::HideWindow() { HideViewWindow(m_hVexaWnd); }

void SSOSignInScreenView::Enable() { EnableViewWindow(m_hVexaWnd); }

void SSOSignInScreenView::Disable() { DisableViewWindow(m_hVexaWnd); }

// Each message gets a banner of its own inside the banner area. A view that no shared
// pointer owns shows it without observing it (the banner sends no press anyway).
void SSOSignInScreenView::ShowMessage(int type, const std::wstring& text) {
    const HVEXAWND area = Control(kBannerArea);
    if (area == nullptr) {
        return;
    }
    ShowWindowInPlace(area, true);
    SetSignInTopMargin(kSignInMarginWithBanner);
    m_banner = ShowScreenBanner(area, BannerKindOf(type, true), text, weak_from_this().lock());
}

void SSOSignInScreenView::HideMessage() {
    const HVEXAWND area = Control(kBannerArea);
    if (area == nullptr) {
        return;
    }
    ShowWindowInPlace(area, false);
    SetSignInTopMargin(kSignInMarginWithoutBanner);
    if (m_banner) {
        m_banner->HideMessage();
    }
}

void SSOSignInScreenView::SetStatusText(const std::wstring& text) {
    if (const HVEXAWND name = Control(kName)) {
        SetElementText(name, text);
    }
}

// A photo without bytes leaves the avatar as it is.
void SSOSignInScreenView::SetImage(std::shared_ptr<QarnUnified::Photo> photo) {
    ShowAvatarPhoto(m_croppedImage.get(), photo);
}

// The text is the same whatever the flag says.
void SSOSignInScreenView::UpdateResetLink(bool teamMessagingMode) {
    m_resetLinkFlag = teamMessagingMode;
    if (const HVEXAWND link = Control(kResetLink)) {
        SetElementText(link, GetResourceString(kResetLinkText, {}, m_resourceLoader));
    }
}

void SSOSignInScreenView::OnMessagePressed() {
    Notify(&ISSOSignInScreenViewOberver::OnManualSettingsPressed);
}

void SSOSignInScreenView::OnSSOSigninBtnPressed() {
    TraceViewCommand({m_runtime, LogLevel::Info, "SSOSignInScreenView::OnSSOSigninBtnPressed"}, m_hVexaWnd,
                     kSignInButton, L"SSO Sign in button clicked");
    Notify(&ISSOSignInScreenViewOberver::OnSignInButtonPressed);
}

void SSOSignInScreenView::OnResetButtonPressed() {
    TraceViewCommand({m_runtime, LogLevel::Info, "SSOSignInScreenView::OnResetButtonPressed"}, m_hVexaWnd,
                     kResetLink, L"SSO reset button clicked");
    Notify(&ISSOSignInScreenViewOberver::OnResetButtonPressed);
}

HVEXAWND SSOSignInScreenView::Control(UINT id) const {
    return m_hVexaWnd != nullptr ? vexaGetDlgItem(m_hVexaWnd, id) : nullptr;
}

// Nothing without the button.
void SSOSignInScreenView::SetSignInTopMargin(float top) {
    SetControlMargin(Control(kSignInButton), MarginSide::Top, top);
}
