#pragma once
// What the browser controller reports to the life-cycle controller: whether the
// framework wants the browser shown (its Show) or no longer (its Hide). The report
// comes on the UI thread, where the controller runs the framework's calls.

#include "signin/iobserverobject.h"

class IBrowserControllerObserver : public IObserverObject {
public:
    virtual void OnBrowserRenderRequirementChanged(bool isRenderRequired) = 0;  // 1
};
