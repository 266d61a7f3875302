#pragma once
// What the network-wait screen's view reports to its controller.

#include "signin/iobserverobject.h"

class INetworkScreenViewOberver : public IObserverObject {
public:
    virtual void OnViewCreated() = 0;    // 1
    virtual void OnCancelPressed() = 0;  // 2
    virtual void OnViewReady() = 0;      // 3
};
