#pragma once
// The life-cycle view over the hub window's sign-in frame. The screen shown now is the
// current screen (none while the hub view is shown). A screen that asked for room
// (only the browser does, from its ShowWindow) leaves a size restore pending, which the
// hub window gets once, before the next different screen is shown. Runs on the caller's
// thread; the life-cycle controller calls it on the UI thread.

#include <memory>

#include "lifecycle/ilifecycleview.h"
#include "signin/iswitchablewindowobserver.h"
#include "signin/observableobject.h"
#include "signin/vexawindowhandle.h"

class LifecycleView final : public ILifecycleView,
                            public ISwitchableWindowObserver,
                            public ObservableObject,
                            public std::enable_shared_from_this<LifecycleView> {
public:
    // Empty when the frame is no VexaWindowHandle or holds no window.
    static std::shared_ptr<LifecycleView> Create(const std::shared_ptr<IVisualWindow>& frame);

    explicit LifecycleView(std::shared_ptr<VexaWindowHandle> frame) : m_frame(std::move(frame)) {}

    void ShowMessage(int kind, const std::wstring& text) override;
    void HideMessage() override;
    void Attach(std::shared_ptr<IView> screen) override;
    void SwitchTo(std::shared_ptr<IView> screen, bool hideCurrent) override;
    void Detach(std::shared_ptr<IView> screen) override;
    void ShowModal(std::shared_ptr<IModalDialogWindow> dialog) override;
    void EnableHostWindow() override;
    void DisableHostWindow() override;
    void SetBusy() override;
    void SetReady() override;

    // ISwitchableWindowObserver
    void OnSizeRequested(int width, int height) override;
    void OnSwitchRequested(std::shared_ptr<IView> screen) override;

private:
    void HideCurrent(bool hideCurrent);

    std::shared_ptr<VexaWindowHandle> m_frame;
    std::shared_ptr<IView> m_current;
    bool m_sizeRestorePending = false;
};
