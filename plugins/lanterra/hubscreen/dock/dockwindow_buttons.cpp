// DockWindow: the tab buttons and their badges, the search area and the search overlay,
// and content dropped on the dock, which goes to the host.

#include "common/hostlog.h"
#include "hubscreen/addstackpanelitem.h"
#include "hubscreen/dock/dockdragresult.h"
#include "hubscreen/dock/dockwindow.h"
#include "oq/vexabuttont.h"

namespace {

// The hold-open states of the search box and its overlay.
constexpr const wchar_t* kSearchBoxFocus = L"searchBoxFocus";
constexpr const wchar_t* kSearchOverlayDisplayed = L"searchOverlayDisplayed";
// The part of the search overlay's width that the search box leaves free.
constexpr int kSearchBoxInset = 215;
// The stack's buttons: at most two, from element 20432, their pictures 32 by 32.
constexpr std::size_t kMostDockButtons = 2;
constexpr UINT kDockButton = 20432;
constexpr int kDockButtonPictureSize = 32;

}  // namespace

// --- Tab buttons --------------------------------------------------------------------------

// The dock mirrors the first two tabs added that have a dock picture; a tab added while
// it holds two gets no button, then or later.
void DockWindow::AddDockButton(INT tabId, const wchar_t* name, UINT pictureId, HINSTANCE pictureModule,
                               INT order) {
    if (!mStackPanel || mStackPanel->GetItemCount() >= kMostDockButtons) {
        return;
    }
    const HVEXAWND window = AddStackPanelItem<DockWindowButton>(*mStackPanel, nullptr, kDockButton, order,
                                                                true, name != nullptr ? name : L"");
    DockWindowButton* button = DockWindowButton::FromWindow(window);
    if (button == nullptr) {
        return;
    }
    button->SetHandler(mToolbarHandler);
    button->SetTabId(tabId);
    const OQ::CVexaButtonT face(window);
    face.SetForePic(pictureId, pictureModule);
    face.SetForePicSize(kDockButtonPictureSize, kDockButtonPictureSize);
}

void DockWindow::SetDockButtonBadge(INT tabId, INT count) {
    for (const DockButton& button : GetDockButtons()) {
        if (button.tabId == tabId) {
            DockWindowButton::FromWindow(button.window)->SetBadge(count);
            return;
        }
    }
}

std::vector<IDockWindow::DockButton> DockWindow::GetDockButtons() const {
    std::vector<DockButton> buttons;
    if (!mStackPanel) {
        return buttons;
    }
    for (HVEXAWND item = mStackPanel->GetFirstItem(); item != nullptr;
         item = mStackPanel->GetNextItem(item)) {
        if (const DockWindowButton* button = DockWindowButton::FromWindow(item)) {
            buttons.push_back(DockButton{button->GetTabId(), item});
        }
    }
    return buttons;
}

void DockWindow::DeleteDockButton(HVEXAWND button) {
    if (mStackPanel) {
        mStackPanel->DeleteItem(button);
    }
}

// --- Search area ------------------------------------------------------------------------

HWND DockWindow::GetSearchAreaWindow() const {
    return mSearchArea != nullptr ? vexaGetHWND(mSearchArea) : nullptr;
}

RECT DockWindow::GetSearchBoxRect() const {
    VEXARECTF overlay;
    if (mSearchOverlay == nullptr || vexaGetWindowRect(mSearchOverlay, &overlay) == FALSE) {
        return RECT{};
    }
    return RECT{0, 0, static_cast<LONG>(overlay.right) - static_cast<LONG>(overlay.left) - kSearchBoxInset,
                0};
}

void DockWindow::SetSearchBoxFocus(bool focused) { SetDockState(kSearchBoxFocus, focused); }

void DockWindow::OnSearchboxOverlayDisplayed(bool displayed) {
    HostLog({mRuntime, LogLevel::Detail, "DockWindow::OnSearchboxOverlayDisplayed"},
            L"DockWindow::OnSearchboxOverlayDisplayed() - Enter");
    ShowElement(mSearchOverlay, displayed);
    SetDockState(kSearchOverlayDisplayed, displayed);
    HostLog({mRuntime, LogLevel::Detail, "DockWindow::OnSearchboxOverlayDisplayed"},
            L"DockWindow::OnSearchboxOverlayDisplayed() - Exit");
}

// --- Drops ---------------------------------------------------------------------------------

// Content resting on the dock slides it out. Without the host's drag-and-drop interface
// the dock takes nothing.
LRESULT DockWindow::OnDragEnter(VEXADROPINFO* drop) {
    mDropAccepted = false;
    OnMouseActivity();
    if (mDragDropHost) {
        mDragDropHost->CanAcceptDrop(drop, &mDropAccepted);
    }
    return mDropAccepted ? GetDragResult(drop) : 0;
}

LRESULT DockWindow::OnDragOver(VEXADROPINFO* drop) {
    OnMouseActivity();
    return mDropAccepted ? GetDragResult(drop) : 0;
}

// The drop goes to the host whether or not it accepted the content during the drag.
LRESULT DockWindow::OnDragDrop(VEXADROPINFO* drop) {
    HostLog({mRuntime, LogLevel::Trace, "DockWindow::OnDragDrop"},
            L"DockWindow::onDragDrop - Content Dropped");
    mDropAccepted = false;
    if (mDragDropHost) {
        mDragDropHost->Drop(drop);
    }
    return 0;
}

DWORD DockWindow::GetDragResult(const VEXADROPINFO* drop) const {
    if (drop == nullptr) {
        HostLog({mRuntime, LogLevel::Warning, "DockWindow::GetDragResult"},
                L"DockWindow::getDragResult - No Drop Event");
        return DROPEFFECT_NONE;
    }
    if (drop->data == nullptr) {
        return DROPEFFECT_NONE;
    }
    return DockDragResult(drop->allowedEffects, drop->keyState);
}
