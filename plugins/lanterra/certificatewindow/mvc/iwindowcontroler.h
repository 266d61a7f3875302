#pragma once
// One certificate prompt as its queue holds it.

#include <memory>

#include "certificatewindow/mvc/icertificatewindowmodel.h"
#include "certificatewindow/mvc/iwindowview.h"

namespace CertificateWindow {

class IWindowControler {
public:
    virtual void init(std::shared_ptr<IWindowView> view, std::shared_ptr<ICertificateWindowModel> model) = 0;
    virtual void setPosition(POINT point) = 0;
    virtual void show() = 0;
    virtual ~IWindowControler() = default;
};

}  // namespace CertificateWindow
