#pragma once
// What the user does on a prompt window, reported by its view on the UI thread.

namespace CertificateWindow {

class IWindowViewEvents {
public:
    virtual void onDeclineClicked() = 0;
    virtual void onWindowClosed() = 0;
    virtual void onAcceptClicked() = 0;
    virtual void onShowCertificateClicked() = 0;
    virtual ~IWindowViewEvents() = default;
};

}  // namespace CertificateWindow
