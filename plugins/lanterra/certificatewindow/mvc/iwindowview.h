#pragma once
// The window of one certificate prompt.

#include <memory>

#include "certificatewindow/mvc/icertificate.h"
#include "certificatewindow/mvc/iwindowviewevents.h"
#include "win32/types.h"

namespace CertificateWindow {

class IWindowView {
public:
    // Where the user's actions go; held weakly.
    virtual void setEvents(std::weak_ptr<IWindowViewEvents> events) = 0;
    // Opens the window and returns at once.
    virtual void show() = 0;
    // Hides the window and reports it closed.
    virtual void close() = 0;
    virtual void setPosition(POINT point) = 0;
    virtual void setCertificate(std::shared_ptr<ICertificate> certificate) = 0;
    // Opens the system's viewer of the certificate over the window.
    virtual void showCertificateInfo() = 0;
    virtual ~IWindowView() = default;
};

}  // namespace CertificateWindow
