#pragma once
// What the browser view reports to its controller: the user closed the pop-out window.

#include "signin/iobserverobject.h"

class IBrowserViewObserver : public IObserverObject {
public:
    virtual void OnBrowserCloseRequested() = 0;  // 1
};
