#pragma once
// The telephony device of the telephony service: the softphone with its secure mode and
// the notifier of that mode's changes.

#include <memory>

#include "qarn/changenotifier.h"

namespace QarnUnified {

class TelephonyDeviceNotifiers {
public:
    virtual ~TelephonyDeviceNotifiers();
    // Operation 13: notifies when the softphone enters or leaves its secure mode.
    virtual std::shared_ptr<ChangeNotifier> getSecurePhoneNotifier() = 0;
};

class TelephonyDevice {
public:
    virtual ~TelephonyDevice();
    virtual std::shared_ptr<TelephonyDeviceNotifiers> getNotifiers() = 0;  // operation 2
    // Whether the softphone runs in its secure mode (it then holds a secure-phone
    // certificate).
    virtual bool isSoftphoneSecureMode() const = 0;
};

}  // namespace QarnUnified
