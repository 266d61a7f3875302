#pragma once
// What the check-your-e-mail screen reports to the life-cycle controller.

#include "signin/iobserverobject.h"

class ICheckEmailControllerOberver : public IObserverObject {
public:
    // Either retry link: sign in again.
    virtual void OnRetryPressed() = 0;  // 1
    // "Switch Account": the reset prompt is asked for. Nothing unless the observer takes
    // it.
    virtual void OnResetButtonPressed() {}  // 2
};
