#pragma once
// What the progress screen's view tells its controller.

#include "signin/iobserverobject.h"

class ISpinnerScreenViewOberver : public IObserverObject {
public:
    // The view's window exists now.
    virtual void OnViewCreated() = 0;  // 1
    // The view wants the photo or the logo chosen again.
    virtual void OnDisplaySpinningMode() = 0;  // 2
};
