/*
 * Shows progress in one of two panels, with m_photoMode recording which is in use. ShowLogo and
 * SetImage set that flag and swap the panels, and SetStatusText follows it to the right text
 * control. The view does not choose the panel itself: TellSpinningMode asks the observers, who
 * answer through ShowLogo or SetImage.
 */
#include "signin/progress/spinnerscreenview.h"

#include <utility>

#include "common/hostlog.h"
#include "signin/avatarphoto.h"
#include "signin/progress/ispinnerscreenviewoberver.h"
#include "signin/viewelements.h"
#include "signin/viewwindow.h"

namespace {

constexpr UINT kTemplate = 22180;
constexpr int kLogoStatusText = 21857;
constexpr int kLogoPanel = 22187;
constexpr int kPhotoPanel = 22208;
constexpr int kNameText = 22207;
constexpr int kAvatar = 22204;
constexpr int kPhotoStatusText = 22206;
constexpr int kAnimation = 22205;

}  // namespace

SpinnerScreenView::SpinnerScreenView(IPluginRuntime* runtime) : m_runtime(runtime) {}

void SpinnerScreenView::Initialize(std::shared_ptr<IVisualWindow> parent) {
    const HVEXAWND window = CreateScreenWindow(parent, kTemplate, GetFactory());
    if (window == nullptr) {
        return;
    }
    m_logoStatusText = OQ::CVexaStaticT<>(vexaGetDlgItem(window, kLogoStatusText));
    m_logoPanel = vexaGetDlgItem(window, kLogoPanel);
    m_photoPanel = vexaGetDlgItem(window, kPhotoPanel);
    m_nameText = OQ::CVexaStaticT<>(vexaGetDlgItem(window, kNameText));
    // The cropped image is made anew and attached to the avatar control here; SetImage hands it to
    // ShowAvatarPhoto.
    m_croppedImage = std::make_shared<OQ::VexaCroppedImage>(true);
    m_croppedImage->SubclassWindow(vexaGetDlgItem(window, kAvatar));
    m_photoStatusText = OQ::CVexaStaticT<>(vexaGetDlgItem(window, kPhotoStatusText));
    m_animation = vexaGetDlgItem(window, kAnimation);
    // Comes last because the observer sets the status text and animation in answer, which needs
    // the controls found above.
    Notify(&ISpinnerScreenViewOberver::OnViewCreated);
}

void SpinnerScreenView::ShowWindow() {
    ShowViewWindow(m_hVexaWnd);
    HostLog({m_runtime, LogLevel::Detail, "SpinnerScreenView::ShowWindow"}, L"SpinnerScreenView is visible.");
}

void SpinnerScreenView::HideWindow() {
    HideViewWindow(m_hVexaWnd);
    HostLog({m_runtime, LogLevel::Detail, "SpinnerScreenView::HideWindow"},
            L"SpinnerScreenView is invisible.");
}

void SpinnerScreenView::Enable() { EnableViewWindow(m_hVexaWnd); }

void SpinnerScreenView::Disable() { DisableViewWindow(m_hVexaWnd); }

void SpinnerScreenView::SetBusy() { TellSpinningMode(); }

void SpinnerScreenView::SetStatusText(const std::wstring& text) {
    if (text.empty()) {
        TellSpinningMode();
    }
    // Picked after the observers have answered, as they may just have switched panels: if an empty
    // text moves the view from logo to photo, it is the photo panel's text that is cleared.
    const OQ::CVexaStaticT<>& target = m_photoMode ? m_photoStatusText : m_logoStatusText;
    SetElementText(target.GetHandle(), text);
}

void SpinnerScreenView::ShowProgressAnimation(bool visible) { ShowWindowInPlace(m_animation, visible); }

void SpinnerScreenView::ShowLogo() {
    m_photoMode = false;
    ShowWindowInPlace(m_logoPanel, true);
    ShowWindowInPlace(m_photoPanel, false);
}

void SpinnerScreenView::SetImage(const std::wstring& name, std::shared_ptr<QarnUnified::Photo> photo) {
    // Set before the check for the panel, so later status texts go to the photo panel's control
    // even when this returns early.
    m_photoMode = true;
    ShowWindowInPlace(m_logoPanel, false);
    if (m_photoPanel == nullptr) {
        return;
    }
    // Picture and name are filled in before the panel is shown, so it does not appear with the
    // previous contents.
    ShowAvatarPhoto(m_croppedImage.get(), photo);
    SetElementText(m_nameText.GetHandle(), name);
    ShowWindowInPlace(m_photoPanel, true);
}

void SpinnerScreenView::TellSpinningMode() { Notify(&ISpinnerScreenViewOberver::OnDisplaySpinningMode); }
