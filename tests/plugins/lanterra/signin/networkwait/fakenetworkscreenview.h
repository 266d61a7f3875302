#pragma once
// A network-wait view without a window, for the controller's tests: it records the name
// and the photo it is given.

#include <memory>
#include <string>
#include <vector>

#include "plugins/lanterra/signin/windowlessview.h"
#include "signin/networkwait/inetworkscreenview.h"

class FakeNetworkScreenView final : public WindowlessView<INetworkScreenView> {
public:
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}
    void SetDisplayName(const std::wstring& name) override { names.push_back(name); }
    void SetImage(std::shared_ptr<QarnUnified::Photo> photo) override { photos.push_back(std::move(photo)); }

    // Tells the observers what the view's window would.
    void Tell(void (INetworkScreenViewOberver::*report)()) { Notify(report); }

    std::vector<std::wstring> names;
    std::vector<std::shared_ptr<QarnUnified::Photo>> photos;
};
