/*
 * Swaps the sign-in screens in one frame window. SwitchTo is the main path: it attaches the new
 * screen, reports a pending size restore, hides the old screen and shows the new one. Messages and
 * the busy state go to the current screen and are dropped when there is none. Screens call back
 * through OnSizeRequested and OnSwitchRequested, which work on the same state.
 */
#include "lifecycle/lifecycleview.h"

#include "lifecycle/ilifecycleviewobserver.h"
#include "oq/vexaapi.h"

namespace {

// A screen in a window of its own stays on screen unless it is asked to go.
void DisableAndHide(IView& screen) {
    screen.Disable();
    screen.HideWindow();
}

}  // namespace

std::shared_ptr<LifecycleView> LifecycleView::Create(const std::shared_ptr<IVisualWindow>& frame) {
    auto handle = std::dynamic_pointer_cast<VexaWindowHandle>(frame);
    if (!handle || handle->GetHandle() == nullptr) {
        return nullptr;
    }
    // Has to be a shared_ptr, since Attach registers the view through shared_from_this.
    return std::make_shared<LifecycleView>(std::move(handle));
}

void LifecycleView::ShowMessage(int kind, const std::wstring& text) {
    if (m_current) {
        m_current->ShowMessage(kind, text);
    }
}

void LifecycleView::HideMessage() {
    if (m_current) {
        m_current->HideMessage();
    }
}

// A screen gets its window and this view as its observer once.
void LifecycleView::Attach(std::shared_ptr<IView> screen) {
    // Having a window is the mark of a screen attached before, so repeated calls do no harm.
    if (!screen || screen->HasWindow()) {
        return;
    }
    screen->Initialize(m_frame);
    AddObserverAs<ISwitchableWindowObserver>(*screen, shared_from_this());
}

void LifecycleView::SwitchTo(std::shared_ptr<IView> screen, bool hideCurrent) {
    Attach(screen);
    // Asking for the current screen again changes nothing, and a pending size restore stays
    // pending.
    if (screen == m_current) {
        return;
    }
    // Must come before the new screen's ShowWindow, which may ask for room and set the flag anew.
    // The flag is cleared first, so an observer that switches screens from the report does not
    // cause a second one.
    if (m_sizeRestorePending) {
        m_sizeRestorePending = false;
        Notify(&ILifecycleViewObserver::OnViewSizeRestored);
    }
    HideCurrent(hideCurrent);
    m_current = std::move(screen);
    if (!m_current) {
        return;
    }
    m_current->Enable();
    m_current->ShowWindow();
    vexaChangeFrame(m_frame->GetHandle(), 0);
}

void LifecycleView::HideCurrent(bool hideCurrent) {
    // With hideCurrent false, a screen in a window of its own stays visible though it is no longer
    // current; an embedded one is hidden in either case.
    if (m_current && (hideCurrent || m_current->IsExternalWindowAbsent())) {
        DisableAndHide(*m_current);
    }
}

void LifecycleView::Detach(std::shared_ptr<IView> screen) {
    if (screen && !screen->IsExternalWindowAbsent()) {
        DisableAndHide(*screen);
    }
    // An embedded screen is let go here without being hidden.
    if (screen == m_current) {
        m_current.reset();
    }
}

void LifecycleView::ShowModal(std::shared_ptr<IModalDialogWindow> dialog) {
    if (dialog) {
        dialog->DisplayModal(m_frame, true);
    }
}

void LifecycleView::EnableHostWindow() { vexaEnableWindow(m_frame->GetHandle(), TRUE); }

void LifecycleView::DisableHostWindow() { vexaEnableWindow(m_frame->GetHandle(), FALSE); }

void LifecycleView::SetBusy() {
    if (m_current) {
        m_current->SetBusy();
    }
}

void LifecycleView::SetReady() {
    if (m_current) {
        m_current->SetReady();
    }
}

void LifecycleView::OnSizeRequested(int width, int height) {
    Notify(&ILifecycleViewObserver::OnViewSizeChanged, width, height);
    // Several requests in a row still lead to one restore.
    m_sizeRestorePending = true;
}

void LifecycleView::OnSwitchRequested(std::shared_ptr<IView> screen) { SwitchTo(std::move(screen), false); }
