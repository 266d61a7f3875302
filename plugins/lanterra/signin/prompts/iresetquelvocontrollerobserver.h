#pragma once
// What a reset prompt reports to the life-cycle controller: the user's answer.

#include "signin/iobserverobject.h"

class IResetQuelvoControllerObserver : public IObserverObject {
public:
    virtual void OnResetQuelvoAccepted() = 0;                              // 1
    virtual void OnResetQuelvoDismissed() = 0;                             // 2
    virtual void OnKeepSecurePhoneCertificateResetQuelvoAccepted() = 0;    // 3
    virtual void OnRemoveSecurePhoneCertificateResetQuelvoAccepted() = 0;  // 4
};
