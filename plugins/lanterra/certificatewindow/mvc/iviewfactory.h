#pragma once
// Makes the view of each certificate prompt.

#include <memory>

#include "certificatewindow/mvc/iwindowview.h"

namespace CertificateWindow {

class IViewFactory {
public:
    // A new view, or empty when none can be made.
    virtual std::shared_ptr<IWindowView> createView() = 0;
    virtual ~IViewFactory() = default;
};

}  // namespace CertificateWindow
