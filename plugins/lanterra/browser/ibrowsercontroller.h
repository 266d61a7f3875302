#pragma once
// The embedded browser's controller as the sign-in life cycle meets it: it is the
// framework's single-sign-on browser (the framework's Show and Hide reach its observers
// as OnBrowserRenderRequirementChanged), its view is a screen of the sign-in frame, and
// it resets the browser and deletes its cookies when asked. Declared here for the
// browser subsystem, which builds it.

#include <memory>
#include <string>
#include <vector>

#include "qarn/lifecyclecallbacks.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class IBrowserController : public QarnUnified::SSOBrowser, public virtual IObservableObject {
public:
    // Never empty once the controller exists.
    virtual std::shared_ptr<IView> GetView() = 0;
    // Resets the current browser engine's view.
    virtual void ResetBrowser() = 0;
    // Deletes the cookies of the sign-in sites remembered, then those of the addresses
    // given, in every browser engine.
    virtual void DeleteCookies(const std::vector<std::string>& addresses) = 0;
};
