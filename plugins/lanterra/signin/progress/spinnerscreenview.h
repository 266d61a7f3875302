#pragma once
// The progress screen's window (layout template 22180) inside the hub window's sign-in
// frame: a logo panel (the product logo, an animation that always plays and a status
// text) and a photo panel (the user's avatar and name, a progress animation and a status
// text) in one place, one of them shown. The status text goes to the panel in use. It
// handles no window message of its own, shows no banner and has no user actions; every
// operation on a control does nothing while the window does not exist.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "oq/vexacroppedimage.h"
#include "oq/vexastatict.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "signin/observableobject.h"
#include "signin/progress/ispinnerscreenview.h"

class SpinnerScreenView final : public OQ::CVexaWindowImpl<SpinnerScreenView, OQ::CVexaWindow>,
                                public ISpinnerScreenView,
                                public ObservableObject,
                                public std::enable_shared_from_this<SpinnerScreenView> {
public:
    // The runtime (not owned) writes the log lines; may be null.
    explicit SpinnerScreenView(IPluginRuntime* runtime);
    SpinnerScreenView(const SpinnerScreenView&) = delete;
    SpinnerScreenView& operator=(const SpinnerScreenView&) = delete;

    // ISwitchableWindow
    // Makes the window as a child of the sign-in frame (a VexaWindowHandle with a
    // window); then tells the observers OnViewCreated.
    void Initialize(std::shared_ptr<IVisualWindow> parent) override;
    bool HasWindow() override { return m_hVexaWnd != nullptr; }
    void ShowWindow() override;
    void HideWindow() override;
    void Enable() override;
    void Disable() override;

    // IMessageDisplay: the progress screen shows no banner.
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}

    // IView
    // Has the observers choose the photo or the logo again.
    void SetBusy() override;
    void SetReady() override {}
    bool IsExternalWindowAbsent() override { return true; }

    // ISpinnerScreenView
    void SetStatusText(const std::wstring& text) override;
    // The photo panel's animation; the logo panel's always plays.
    void ShowProgressAnimation(bool visible) override;
    void ShowLogo() override;
    void SetImage(const std::wstring& name, std::shared_ptr<QarnUnified::Photo> photo) override;

private:
    void TellSpinningMode();

    OQ::CVexaStaticT<> m_logoStatusText;
    HVEXAWND m_logoPanel = nullptr;
    HVEXAWND m_photoPanel = nullptr;
    IPluginRuntime* m_runtime;
    std::shared_ptr<OQ::VexaCroppedImage> m_croppedImage;
    OQ::CVexaStaticT<> m_nameText;
    OQ::CVexaStaticT<> m_photoStatusText;
    HVEXAWND m_animation = nullptr;
    bool m_photoMode = false;
};
