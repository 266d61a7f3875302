#pragma once
// A sign-in screen in the build of the plug-in for simulation, until the library has its
// own: it has no window of its own and keeps what the life-cycle controller asked of it
// (shown or hidden, enabled, busy or ready, the banner text, the progress state), which
// the simulated client's `screen` command prints. As the network-wait screen it finds
// the network there at once.

#include <memory>
#include <string>

#include "signin/iview.h"
#include "signin/networkwait/inetworkscreencontroller.h"
#include "signin/observableobject.h"
#include "signin/progress/ispinnerscreencontroller.h"

class ScriptedScreen final : public IView,
                             public ISpinnerScreenController,
                             public INetworkScreenController,
                             public ObservableObject,
                             public std::enable_shared_from_this<ScriptedScreen> {
public:
    explicit ScriptedScreen(std::string name) : m_name(std::move(name)) {}

    // IView
    void Initialize(std::shared_ptr<IVisualWindow>) override { m_hasWindow = true; }
    bool HasWindow() override { return m_hasWindow; }
    void ShowWindow() override { m_shown = true; }
    void HideWindow() override { m_shown = false; }
    void Enable() override { m_enabled = true; }
    void Disable() override { m_enabled = false; }
    void ShowMessage(int kind, const std::wstring& text) override;
    void HideMessage() override { m_banner.clear(); }
    void SetBusy() override { m_busy = true; }
    void SetReady() override { m_busy = false; }
    bool IsExternalWindowAbsent() override { return true; }

    // The controllers.
    std::shared_ptr<IView> GetView() override { return shared_from_this(); }
    void ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState state) override {
        m_progress = state;
    }
    void CheckNetwork() override;

    bool IsShown() const { return m_shown; }
    // "spinner, busy, enabled, progress 3, banner (0) \"text\"" (the banner when one shows).
    std::string Describe() const;

private:
    std::string m_name;
    std::wstring m_banner;
    int m_bannerKind = 0;
    int m_progress = 0;
    bool m_hasWindow = false;
    bool m_shown = false;
    bool m_enabled = false;
    bool m_busy = false;
};
