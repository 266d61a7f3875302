#pragma once
// A network-wait view without a window, for the controller's tests.

#include "signin/inetworkscreenview.h"
#include "windowlessview.h"

class FakeNetworkScreenView final : public WindowlessView<INetworkScreenView> {
public:
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}
};
