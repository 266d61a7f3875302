/*
 * Builds the banner window from its template, fills its controls and keeps the screen reader's
 * error box in step with showing and hiding. Create looks up the controls that the setters write
 * to; until then the text setters do nothing. The text must be set before Show, which reads it
 * back from the control for the announcement.
 */
#include "signin/banner/messagewidgetview.h"

#include "common/screenreadersupport.h"
#include "oq/vexamessages.h"
#include "pluginutils/processutils.h"
#include "signin/viewwindow.h"

namespace {

// The banner's layout template and its controls.
namespace BannerLayout {
constexpr UINT Template = 20830;
constexpr UINT Frame = 20838;
constexpr UINT Icon = 20837;
constexpr UINT Text = 27066;
// A press on the banner; the template has no such control.
constexpr UINT Button = 20847;
}  // namespace BannerLayout

// Placed without redrawing or activating.
constexpr UINT kPlaceQuietly = 0x18;

// A picture is passed as a pair: the resource id travels in wParam, the module handle in lParam.
// With a missing control or picture nothing is sent, so the control keeps what it had.
void SetPicture(HVEXAWND control, const std::shared_ptr<Resource::IResourceObject>& picture) {
    if (control == nullptr || !picture) {
        return;
    }
    const auto [module, id] = picture->getImage();
    vexaSendMessage(control, VEXAM_SETPICTURE, id, reinterpret_cast<LPARAM>(module));
}

}  // namespace

MessageWidgetView::MessageWidgetView(ScreenReaderFlag screenReaderFlag)
    : m_screenReaderFlag(screenReaderFlag != nullptr ? screenReaderFlag : &IsScreenReaderSupportEnabled) {}

MessageWidgetView::~MessageWidgetView() {
    if (m_banner != nullptr) {
        vexaDestroyWindow(m_banner);
    }
}

bool MessageWidgetView::Create(HVEXAWND parent) {
    if (parent == nullptr) {
        return false;
    }
    vexaCreateByObjectID(&m_banner, parent, 0, BannerLayout::Template, GetFactory(), 0);
    if (m_banner == nullptr) {
        return false;
    }
    m_text = OQ::CVexaStaticT<>(vexaGetDlgItem(m_banner, BannerLayout::Text));
    m_icon = OQ::CVexaStaticT<>(vexaGetDlgItem(m_banner, BannerLayout::Icon));
    m_frame = vexaGetDlgItem(m_banner, BannerLayout::Frame);
    VEXARECTF area{};
    vexaGetWindowRect(parent, &area);
    // Width and height come from the edges: left 10 and right 310 give a width of 300.
    vexaSetWindowPos(m_banner, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     kPlaceQuietly);
    // Even when this gives false, m_banner stays set, and the destructor destroys the window.
    return !m_icon.IsNull() && !m_text.IsNull();
}

void MessageWidgetView::SetText(const std::wstring& text) {
    if (!m_text.IsNull()) {
        m_text.SetWindowText(text);
    }
}

void MessageWidgetView::SetTextColor(const std::uint32_t& colour) {
    if (!m_text.IsNull()) {
        m_text.SetTextColor(colour);
    }
}

void MessageWidgetView::SetSecondaryText(const std::wstring&) {}

void MessageWidgetView::SetBackground(std::shared_ptr<Resource::IResourceObject> picture) {
    SetPicture(m_frame, picture);
}

void MessageWidgetView::SetIcon(std::shared_ptr<Resource::IResourceObject> picture) {
    SetPicture(m_icon.GetHandle(), picture);
}

void MessageWidgetView::Hide() {
    ShowWindowInPlace(m_banner, false);
    // Called without asking the flag, so a box opened while it was set also closes after it is
    // cleared.
    pluginutils::ProcessUtils::closeJawsErrorMessageBoxSignin();
}

void MessageWidgetView::Show() {
    ShowWindowInPlace(m_banner, true);
    if (m_screenReaderFlag()) {
        pluginutils::ProcessUtils::createJawsErrorMessageBoxSignin(m_text.GetWindowText());
    }
}

LRESULT MessageWidgetView::OnMessageButtonClicked(BOOL& handled) {
    handled = TRUE;
    return 0;
}

BOOL MessageWidgetView::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                             DWORD msgMapId) {
    // The low word of wParam is the control id of a command. Everything else returns FALSE with
    // result left untouched.
    if (msgMapId != 0 || message != WM_COMMAND || LOWORD(wParam) != BannerLayout::Button) {
        return FALSE;
    }
    BOOL handled = FALSE;
    result = OnMessageButtonClicked(handled);
    return handled;
}
