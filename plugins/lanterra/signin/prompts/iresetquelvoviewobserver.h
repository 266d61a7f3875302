#pragma once
// What a reset prompt's view tells its controller: the user's answer.

#include "signin/iobserverobject.h"

class IResetQuelvoViewObserver : public IObserverObject {
public:
    virtual void OnResetAccepted() = 0;              // 1
    virtual void OnResetDismissed() = 0;             // 2
    virtual void OnKeepCertificateAccepted() = 0;    // 3
    virtual void OnRemoveCertificateAccepted() = 0;  // 4
};
