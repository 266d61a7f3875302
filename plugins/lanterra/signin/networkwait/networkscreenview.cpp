/*
 * Ties the layout window to its observers. Initialize makes the window and binds the name text and
 * the avatar. SetReady then sends OnViewReady, on which the controller supplies the name and photo
 * through SetDisplayName and SetImage, and a press of Cancel travels out as OnCancelPressed.
 * Showing, hiding and enabling go through helpers that take the window handle.
 */
#include "signin/networkwait/networkscreenview.h"

#include "signin/avatarphoto.h"
#include "signin/networkwait/inetworkscreenviewoberver.h"
#include "signin/viewelements.h"
#include "signin/viewwindow.h"
#include "win32/messages.h"

namespace {

constexpr UINT kTemplate = 20794;
constexpr int kNameText = 22217;
constexpr int kAvatar = 22219;
constexpr WORD kCancelButton = 20800;

}  // namespace

BOOL NetworkScreenView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                             DWORD) {
    if (message != WM_COMMAND || LOWORD(wParam) != kCancelButton) {
        return FALSE;
    }
    Notify(&INetworkScreenViewOberver::OnCancelPressed);
    result = 0;
    return TRUE;
}

void NetworkScreenView::Initialize(std::shared_ptr<IVisualWindow> parent) {
    const HVEXAWND window = CreateScreenWindow(parent, kTemplate, GetFactory());
    // Without a window the controls stay unbound and OnViewCreated is not sent.
    if (window == nullptr) {
        return;
    }
    m_nameText = OQ::CVexaStaticT<>(vexaGetDlgItem(window, kNameText));
    // The image object exists only from here on; an earlier SetImage passes a null pointer to the
    // helper.
    m_croppedImage = std::make_shared<OQ::VexaCroppedImage>(true);
    m_croppedImage->SubclassWindow(vexaGetDlgItem(window, kAvatar));
    Notify(&INetworkScreenViewOberver::OnViewCreated);
}

void NetworkScreenView::ShowWindow() { ShowViewWindow(m_hVexaWnd); }

void NetworkScreenView::HideWindow() { HideViewWindow(m_hVexaWnd); }

void NetworkScreenView::Enable() { EnableViewWindow(m_hVexaWnd); }

void NetworkScreenView::Disable() { DisableViewWindow(m_hVexaWnd); }

void NetworkScreenView::SetReady() { Notify(&INetworkScreenViewOberver::OnViewReady); }

void NetworkScreenView::SetDisplayName(const std::wstring& name) {
    SetElementText(m_nameText.GetHandle(), name);
}

void NetworkScreenView::SetImage(std::shared_ptr<QarnUnified::Photo> photo) {
    ShowAvatarPhoto(m_croppedImage.get(), photo);
}
