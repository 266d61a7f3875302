/*
 * Runs the dialog of one prompt. show creates it, and its initial message names the window,
 * restores its place and fills the controls from a layout chosen by the certificate's state.
 * Commands and the close message then become events that Post queues for the controller, which
 * answers by releasing the view, and the destructor removes the window. The certificate must be
 * set before show, since the texts are filled just once.
 */
#include "certificatewindow/mvc/windowview.h"

#include "oq/vexaapp.h"
#include "oq/vexamessages.h"
#include "quelvoutils/windowsmessagequeuehelper.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace CertificateWindow {

namespace {

constexpr UINT kTemplate = 20636;
constexpr UINT kBody = 20670;
constexpr UINT kTitle = 20684;
constexpr UINT kIcon = 20686;
constexpr UINT kAccept = 20652;
constexpr UINT kDecline = 20654;
constexpr UINT kShowCertificate = 20653;
constexpr WORD kCancelCommand = 6;
constexpr UINT kHideControl = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

// Numbers the prompt windows of the process, from 0.
int g_windowNumber = 0;

}  // namespace

std::shared_ptr<WindowView> WindowView::create(HWND parentWindow, HINSTANCE resourceModule,
                                               std::shared_ptr<ICertificateInfoView> infoView,
                                               std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                                               std::shared_ptr<pluginutils::IZizur> windowManager) {
    if (!infoView || !resourceLoader || !windowManager || resourceModule == nullptr) {
        return nullptr;
    }
    return std::make_shared<WindowView>(parentWindow, resourceModule, std::move(infoView),
                                        std::move(resourceLoader), std::move(windowManager));
}

WindowView::WindowView(HWND parentWindow, HINSTANCE resourceModule,
                       std::shared_ptr<ICertificateInfoView> infoView,
                       std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                       std::shared_ptr<pluginutils::IZizur> windowManager)
    : m_infoView(std::move(infoView)),
      m_resourceLoader(std::move(resourceLoader)),
      m_windowManager(std::move(windowManager)),
      m_resourceModule(resourceModule),
      m_parentWindow(parentWindow) {}

WindowView::~WindowView() {
    if (IsWindow()) {
        // The order matters: if the parent were still disabled when the dialog goes, Windows could
        // not activate it and would turn to some other window.
        EnableParentWindow(m_parentWindow);
        DestroyWindow(m_hWnd);
    }
}

void WindowView::show() {
    // A second call while the window exists does nothing, so one view never opens two dialogs.
    if (m_hWnd != nullptr) {
        return;
    }
    m_pAsyncHandler = this;
    HVEXAWND dialog = OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(m_resourceModule, kTemplate,
                                                                          m_parentWindow, this);
    if (dialog != nullptr) {
        CView_DoDialogBox__Non_Blocking_Mode(dialog, m_parentWindow);
    }
}

void WindowView::close() {
    // Hiding takes effect at once, but the window itself lives until the posted event makes the
    // controller release the view.
    ShowWindow(SW_HIDE);
    Post(&IWindowViewEvents::onWindowClosed);
}

void WindowView::setPosition(POINT point) {
    // The zero width and height are ignored because of SWP_NOSIZE. The null first argument is
    // HWND_TOP, so the window also comes to the top of the order, without being activated.
    SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void WindowView::showCertificateInfo() {
    if (m_infoView && m_certificate) {
        m_infoView->show(m_hWnd, m_certificate);
    }
}

BOOL WindowView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                      DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            // In a Windows dialog, 0 as the answer to this message keeps the focus where the
            // handler put it, here the button picked by ApplyLayout.
            result = 0;
            return TRUE;
        case WM_DESTROY:
            m_windowManager->unregisterWindow(getZizurWindowName());
            // The name is withdrawn while it is still known, and FALSE lets the normal handling of
            // the destruction go on.
            return FALSE;
        case WM_CLOSE:
            // Reported as handled, so the default handling does not destroy the window; that is
            // left to the controller.
            Post(&IWindowViewEvents::onWindowClosed);
            result = 0;
            return TRUE;
        case WM_SHOWWINDOW:
            result = 0;
            return TRUE;
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam), result);
        default:
            return FALSE;
    }
}

void WindowView::OnAsyncDialogClosed(HWND, int) {}

BOOL WindowView::OnCommand(WORD id, LRESULT& result) {
    switch (id) {
        // This command counts as handled but posts no event, so the prompt stays open.
        case kCancelCommand:
            break;
        case kDecline:
            Post(&IWindowViewEvents::onDeclineClicked);
            break;
        case kAccept:
            Post(&IWindowViewEvents::onAcceptClicked);
            break;
        case kShowCertificate:
            Post(&IWindowViewEvents::onShowCertificateClicked);
            break;
        default:
            return FALSE;
    }
    result = 0;
    return TRUE;
}

void WindowView::OnInitDialog() {
    // The first prompt of the process is "CertificateWindow0", the next "CertificateWindow1". The
    // name has to be set first, as the registration and the lookup below both read it.
    setZizurWindowName(L"CertificateWindow" + std::to_wstring(g_windowNumber++));
    m_windowManager->registerWindow(getZizurWindowName(), m_hWnd);
    if (const auto saved = m_windowManager->getWindowInfo(getZizurWindowName(), L"", 0)) {
        const RECT rect = saved->getWindowRect();
        // Only the left and top edges are used; the size stays that of the template.
        setPosition(POINT{rect.left, rect.top});
    }
    // Without a certificate nothing may be accepted.
    const bool revoked = m_certificate && m_certificate->isRevoked();
    const bool canAccept = m_certificate && m_certificate->canAccept();
    // With no certificate both flags are false and the name is empty, so a layout is still chosen
    // and filled.
    m_layout = fillLayout(chooseLayout(revoked, canAccept), m_certificate ? m_certificate->getName() : L"",
                          m_resourceLoader);
    ApplyLayout();
}

void WindowView::ApplyLayout() const {
    // An empty accept text is the layout's sign that accepting is not offered. The flags make the
    // call ignore the zero position and size, so it only hides the button.
    if (m_layout.acceptText.empty()) {
        vexaSetWindowPos(vexaGetDlgItem(m_hVexaWnd, kAccept), nullptr, 0, 0, 0, 0, kHideControl);
    }
    SetItemText(kBody, m_layout.bodyText);
    SetItemText(kTitle, m_layout.titleText);
    SetItemText(kDecline, m_layout.declineText);
    SetItemText(kAccept, m_layout.acceptText);
    if (HVEXAWND icon = vexaGetDlgItem(m_hVexaWnd, kIcon); icon != nullptr && m_layout.icon) {
        const auto [module, picture] = m_layout.icon->getImage();
        vexaSendMessage(icon, VEXAM_SETPICTURE, picture, reinterpret_cast<LPARAM>(module));
    }
    // Declining gets the focus whenever it has a text, so a stray key press does not land on
    // accept; only an empty decline text moves the focus to accept.
    const UINT focus = m_layout.declineText.empty() ? kAccept : kDecline;
    if (OQ::CVexaApp* app = vexaGetApp20190619(m_hVexaWnd)) {
        app->SetFocus(vexaGetDlgItem(m_hVexaWnd, focus));
    }
}

void WindowView::SetItemText(UINT id, const std::wstring& text) const {
    if (HVEXAWND item = vexaGetDlgItem(m_hVexaWnd, id)) {
        vexaSendMessage(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void WindowView::Post(void (IWindowViewEvents::*event)()) const {
    // The queued step holds the controller, not the view, so the controller lives until the step
    // has run and the view may be destroyed by it. Calling the handler directly would destroy this
    // object inside its own message handler. If the controller is already gone, nothing is posted.
    if (std::shared_ptr<IWindowViewEvents> controller = m_events.lock()) {
        quelvoutils::WindowsMessageQueueHelper::dispatchForExecutionTr1(
            [controller = std::move(controller), event] { ((*controller).*event)(); });
    }
}

}  // namespace CertificateWindow
