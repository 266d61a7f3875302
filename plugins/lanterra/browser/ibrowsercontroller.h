#pragma once
// The embedded browser's controller as the sign-in life cycle meets it: it is the
// framework's single-sign-on browser, and its view is a screen of the sign-in frame.
// Declared here for the browser subsystem, which builds it.

#include <memory>
#include <string>
#include <vector>

#include "qarn/lifecyclecallbacks.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class IBrowserController : public QarnUnified::SSOBrowser, public virtual IObservableObject {
public:
    virtual std::shared_ptr<IView> GetView() = 0;
    // Resets the current browser engine's view.
    virtual void ResetBrowser() = 0;
    // Deletes the cookies of the sign-in sites the browser remembered, then those of
    // the addresses given, in every browser engine.
    virtual void DeleteCookies(const std::vector<std::string>& addresses) = 0;
};
