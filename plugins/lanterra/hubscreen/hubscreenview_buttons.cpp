// CHubScreenView: the caption buttons, the start-conversation button 23001 in its three
// modes and its looks, what the hub screen's commands do, and the room-chat tab.

#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "hubscreen/hubscreenmessages.h"
#include "hubscreen/hubscreenview.h"
#include "oq/vexabuttont.h"
#include "oq/vexamessages.h"
#include "pluginutils/commandmanager.h"
#include "signin/viewactiontrace.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr int kCreateSpaceButton = 23001;
// The hub window's own close button: the hub window hides itself as for that button.
constexpr WPARAM kHubWindowCloseCommand = 22328;
constexpr int kForePictureSize = 32;
constexpr const char* kDialpadCommand = "CallHistoryDialpadCommand";
constexpr const char* kVoicemailCommand = "CreateVoicemailCommand";
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;

// The screen point as the settings menu's message carries it: x in the low word and y in
// the high word, each kept to 16 bits, so that points left of or above the primary
// monitor come across as negative numbers.
WPARAM PackedScreenPoint(POINT point) {
    return MAKEWPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

std::shared_ptr<QuelvoSelectionContextStruct> NewContext(bool flag) {
    return std::make_shared<QuelvoSelectionContextStruct>(flag);
}

}  // namespace

// The native window that hosts the view's tree: the hub window.
HWND CHubScreenView::HubWindow() const {
    HVEXAWND top = m_hVexaWnd;
    while (const HVEXAWND parent = vexaGetParent(top)) {
        top = parent;
    }
    return vexaGetHWND(top);
}

bool CHubScreenView::OnCommand(WORD id) {
    switch (id) {
        case 22354:
        case 22365:
            OnSettingButtonClicked(id);
            return true;
        case 22355:
        case 22366:
            OnMinimizeButtonClicked();
            return true;
        case 22356:
        case 22367:
            OnMaximizeButtonClicked();
            return true;
        case 22358:
        case 22368:
            OnCloseButtonClicked();
            return true;
        case kCreateSpaceButton:
            OnCreateSpace();
            return true;
        default:
            return false;
    }
}

// The hub window opens its settings menu under the clicked button: the button's bottom
// left corner, from the view's client coordinates to the screen.
void CHubScreenView::OnSettingButtonClicked(UINT controlId) {
    TraceViewCommand({m_runtime, LogLevel::Info, "CHubScreenView::OnSettingButtonClicked"}, m_hVexaWnd,
                     controlId, L"Setting button clicked");
    VEXARECTF button;
    VEXARECTF view;
    if (!vexaGetWindowRect(Item(static_cast<int>(controlId)), &button) ||
        !vexaGetWindowRect(m_hVexaWnd, &view)) {
        return;
    }
    POINT topLeft{static_cast<LONG>(button.left - view.left), static_cast<LONG>(button.top - view.top)};
    POINT bottomRight{static_cast<LONG>(button.right - view.left),
                      static_cast<LONG>(button.bottom - view.top)};
    vexaClientToScreenI(m_hVexaWnd, &topLeft);
    vexaClientToScreenI(m_hVexaWnd, &bottomRight);
    PostMessageW(HubWindow(), WM_HUB_SHOW_SETTINGS_MENU, PackedScreenPoint(POINT{topLeft.x, bottomRight.y}),
                 0);
}

void CHubScreenView::OnMinimizeButtonClicked() { ShowWindow(HubWindow(), SW_MINIMIZE); }

void CHubScreenView::OnMaximizeButtonClicked() {
    const HWND hubWindow = HubWindow();
    ShowWindow(hubWindow, IsZoomed(hubWindow) != FALSE ? SW_RESTORE : SW_MAXIMIZE);
}

void CHubScreenView::OnCloseButtonClicked() {
    HostLog({m_runtime, LogLevel::Trace, "CHubScreenView::OnCloseButtonClicked"},
            L"About to close (hide) Hub window.");
    PostMessageW(HubWindow(), WM_COMMAND, kHubWindowCloseCommand, 0);
}

// The other plug-ins' commands do the work: the dial pad (told whether it has just
// closed), the voicemail dialog, or a new conversation over the hub window.
void CHubScreenView::OnCreateSpace() {
    switch (CreateSpaceActionFor(m_dialpadMode, m_voicemailMode)) {
        case CreateSpaceAction::ToggleDialpad:
            m_dialpadOpen = !m_dialpadOpen;
            UpdateDialpadButton();
            pluginutils::CommandManager::instance()->runCommandByNameAsync(kDialpadCommand,
                                                                           NewContext(!m_dialpadOpen));
            return;
        case CreateSpaceAction::CreateVoicemail:
            TraceViewCommand({m_runtime, LogLevel::Info, "CHubScreenView::OnCreateSpace"}, m_hVexaWnd,
                             kCreateSpaceButton, L"Create the voicemail dialog. ");
            pluginutils::CommandManager::instance()->runCommandByNameAsync(kVoicemailCommand,
                                                                           NewContext(false));
            return;
        case CreateSpaceAction::StartConversation:
            break;
    }
    const std::shared_ptr<QuelvoSelectionContextStruct> context = NewContext(false);
    context->SetValue(CommandArguments::ParentWindowHandle, reinterpret_cast<LONG_PTR>(HubWindow()));
    pluginutils::CommandManager::instance()->runCommandByName(CommandNames::CreateSpace, context);
}

// A look: the fore picture at 32 by 32 with no padding, the hint and the accessible
// text; the enabled state only when given.
void CHubScreenView::ApplyLook(CreateSpaceLook look, std::optional<bool> enabled) {
    const OQ::CVexaButtonT button(Item(kCreateSpaceButton));
    if (button.IsNull()) {
        return;
    }
    const CreateSpaceLookValues values = CreateSpaceLookValuesFor(look);
    button.SetForePic(values.picture, PluginModule::Instance());
    button.SetForePicSize(kForePictureSize, kForePictureSize);
    const float noPadding[4] = {0, 0, 0, 0};
    button.SendMessage(VEXAM_SETPADDING, 0, reinterpret_cast<LPARAM>(noPadding));
    button.SendMessage(VEXAM_SETHINT, 0, reinterpret_cast<LPARAM>(m_buttonTexts[values.hintString].c_str()));
    button.SendMessage(VEXAM_SETACCTEXT, 0,
                       reinterpret_cast<LPARAM>(m_buttonTexts[values.accessibleString].c_str()));
    if (enabled) {
        button.EnableWindow(*enabled ? TRUE : FALSE);
    }
}

void CHubScreenView::UpdateDialpadButton() {
    ApplyLook(m_dialpadOpen ? CreateSpaceLook::DialpadOpen : CreateSpaceLook::DialpadClosed, std::nullopt);
}

void CHubScreenView::ToggleDialpadMode() {
    m_dialpadMode = !m_dialpadMode;
    if (m_dialpadMode) {
        UpdateDialpadButton();
        return;
    }
    ApplyLook(CreateSpaceLook::StartConversation, std::nullopt);
}

void CHubScreenView::ResetDialpad() {
    m_dialpadOpen = false;
    if (m_dialpadMode) {
        ApplyLook(CreateSpaceLook::DialpadClosed, std::nullopt);
    }
}

void CHubScreenView::SetVoicemailMode() {
    m_voicemailMode = !m_voicemailMode;
    if (m_voicemailMode) {
        ApplyLook(CreateSpaceLook::Voicemail, m_voicemailEnabled);
        return;
    }
    ApplyLook(CreateSpaceLook::StartConversation, true);
}

// Outside the voicemail mode the button stays enabled, also when creating a voicemail
// is forbidden.
void CHubScreenView::SetCreateVoicemailAllowed(bool allowed) {
    m_voicemailEnabled = allowed;
    const OQ::CVexaButtonT button(Item(kCreateSpaceButton));
    if (!allowed) {
        button.EnableWindow(m_voicemailMode ? FALSE : TRUE);
    } else if (m_voicemailMode) {
        button.EnableWindow(TRUE);
    }
}

// While the room-chat tab shows, the search area takes the button's place; the search
// area keeps its left, top and height.
void CHubScreenView::OnSwitchRoomChatTab(bool show) {
    HostLog({m_runtime, LogLevel::Trace, "CHubScreenView::OnSwitchRoomChatTab"}, L"Switch to room chat:",
            show);
    const HVEXAWND button = Item(kCreateSpaceButton);
    VEXARECTF search;
    VEXARECTF buttonRect;
    if (!vexaGetWindowRect(m_searchArea, &search) || !vexaGetWindowRect(button, &buttonRect)) {
        return;
    }
    vexaSetWindowPos(button, nullptr, 0, 0, 0, 0, kKeepPlace | (show ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
    const float right = show ? buttonRect.right : buttonRect.left;
    vexaSetWindowPos(m_searchArea, nullptr, 0, 0, static_cast<int>(right - search.left),
                     static_cast<int>(search.bottom - search.top), SWP_NOMOVE | SWP_NOACTIVATE);
}
