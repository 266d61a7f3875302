#pragma once
// What the network-wait screen reports to the life-cycle controller.

#include "signin/iobserverobject.h"

class INetworkScreenControllerOberver : public IObserverObject {
public:
    virtual void OnCancelConnect() = 0;       // 1
    virtual void OnNetworkAvailable() = 0;    // 2
    virtual void OnNoNetworkAvailable() = 0;  // 3
};
