#pragma once
// The single-sign-on browser that the plug-in hands to the service framework: the
// framework's operations (getName, NavigateTo, Show, Hide, RegisterListener,
// UnregisterListener) come first, then the plug-in's own: the view to place on screen,
// the deletion of cookies and the reset of the view. The framework's Show and Hide
// reach the observers as OnBrowserRenderRequirementChanged.

#include <memory>
#include <string>
#include <vector>

#include "browser/ibrowserview.h"
#include "qarn/lifecyclecallbacks.h"
#include "signin/iobservableobject.h"

class IBrowserController : public QarnUnified::SSOBrowser, public virtual IObservableObject {
public:
    // The view given at creation; never empty.
    virtual std::shared_ptr<IBrowserView> GetView() = 0;
    // Deletes the cookies of the sites remembered (in the engine chosen in this run),
    // then those of the addresses given, in every engine (every cookie for an empty
    // list).
    virtual void DeleteCookies(const std::vector<std::string>& urls) = 0;
    // Resets the view's engines.
    virtual void ResetBrowser() = 0;
};
