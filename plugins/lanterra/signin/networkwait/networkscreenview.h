#pragma once
// The network-wait screen's window (layout template 20794) inside the hub window's
// sign-in frame: the user's avatar and name, a progress animation, "Waiting for
// network..." and the Cancel button, whose press it tells its observers
// (OnCancelPressed). The texts of the layout stay as they are; it shows no banner.
// Every operation on a control does nothing while the window does not exist.

#include <memory>
#include <string>

#include "oq/vexacroppedimage.h"
#include "oq/vexastatict.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "signin/networkwait/inetworkscreenview.h"
#include "signin/observableobject.h"

class NetworkScreenView final : public OQ::CVexaWindowImpl<NetworkScreenView, OQ::CVexaWindow>,
                                public INetworkScreenView,
                                public ObservableObject,
                                public std::enable_shared_from_this<NetworkScreenView> {
public:
    NetworkScreenView() = default;
    NetworkScreenView(const NetworkScreenView&) = delete;
    NetworkScreenView& operator=(const NetworkScreenView&) = delete;

    // The Cancel button's WM_COMMAND, whatever its notice; every other message goes to
    // the library's default processing.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // ISwitchableWindow
    // Makes the window as a child of the sign-in frame (a VexaWindowHandle with a
    // window); then tells the observers OnViewCreated.
    void Initialize(std::shared_ptr<IVisualWindow> parent) override;
    bool HasWindow() override { return m_hVexaWnd != nullptr; }
    void ShowWindow() override;
    void HideWindow() override;
    void Enable() override;
    void Disable() override;

    // IMessageDisplay: this screen shows no banner.
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}

    // IView
    void SetBusy() override {}
    // Tells the observers OnViewReady.
    void SetReady() override;
    bool IsExternalWindowAbsent() override { return true; }

    // INetworkScreenView
    void SetDisplayName(const std::wstring& name) override;
    void SetImage(std::shared_ptr<QarnUnified::Photo> photo) override;

private:
    OQ::CVexaStaticT<> m_nameText;
    std::shared_ptr<OQ::VexaCroppedImage> m_croppedImage;
};
