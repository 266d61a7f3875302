#pragma once
// The network-wait screen's controller: it checks that the network is usable before the
// life cycle signs in, and answers through INetworkScreenControllerOberver.

#include <memory>

#include "signin/iobservableobject.h"
#include "signin/iview.h"

class INetworkScreenController : public virtual IObservableObject {
public:
    virtual std::shared_ptr<IView> GetView() = 0;  // 0
    virtual void CheckNetwork() = 0;               // 1
};
