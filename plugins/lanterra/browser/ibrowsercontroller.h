#pragma once
// The embedded browser's controller as the sign-in life cycle meets it: it is the
// framework's single-sign-on browser, and its view is a screen of the sign-in frame.
// Declared here for the browser subsystem, which builds it.

#include <memory>

#include "qarn/lifecyclecallbacks.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class IBrowserController : public QarnUnified::SSOBrowser, public virtual IObservableObject {
public:
    virtual std::shared_ptr<IView> GetView() = 0;
};
