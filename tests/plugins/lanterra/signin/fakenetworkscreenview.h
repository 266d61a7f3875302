#pragma once
// A network-wait view without a window, for the controller's tests.

#include "signin/inetworkscreenview.h"
#include "signin/observableobject.h"

class FakeNetworkScreenView final : public INetworkScreenView, public ObservableObject {
public:
    void Initialize(std::shared_ptr<IVisualWindow>) override {}
    bool HasWindow() override { return false; }
    void ShowWindow() override {}
    void HideWindow() override {}
    void Enable() override {}
    void Disable() override {}
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}
    void SetBusy() override {}
    void SetReady() override {}
    bool IsExternalWindowAbsent() override { return true; }
};
