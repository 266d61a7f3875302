// DockWindow: the tab buttons and their badges, the search area and the search overlay,
// and content dropped on the dock, which goes to the host.

#include "common/hostlog.h"
#include "hubscreen/dock/dockdragresult.h"
#include "hubscreen/dock/dockwindow.h"

namespace {

// The hold-open states of the search box and its overlay.
constexpr const wchar_t* kSearchBoxFocus = L"searchBoxFocus";
constexpr const wchar_t* kSearchOverlayDisplayed = L"searchOverlayDisplayed";
// The part of the search overlay's width that the search box leaves free.
constexpr int kSearchBoxInset = 215;

}  // namespace

// --- Tab buttons --------------------------------------------------------------------------

void DockWindow::AddDockButton(INT, const wchar_t*, UINT, HINSTANCE, INT) {}

void DockWindow::SetDockButtonBadge(INT, INT) {}

std::vector<IDockWindow::DockButton> DockWindow::GetDockButtons() const { return {}; }

void DockWindow::DeleteDockButton(HVEXAWND) {}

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
