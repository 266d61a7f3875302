#pragma once
// The framework's telephony service: connection status, devices, problem reports.

#include <memory>

#include "qarn/telephonyservicenotifiers.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

// The notifiers of a telephony device.
class TelephonyDeviceNotifiers {
public:
    virtual ~TelephonyDeviceNotifiers();
    // Operation 13: notifies when the softphone's secure mode changes.
    virtual std::shared_ptr<ChangeNotifier> getSecurePhoneNotifier() = 0;
};

// A telephony device of the client (operation 117 of the telephony service).
class TelephonyDevice {
public:
    virtual ~TelephonyDevice();
    virtual std::shared_ptr<TelephonyDeviceNotifiers> getNotifiers() = 0;  // operation 2
    // Whether the softphone runs in secure mode (with a secure-phone certificate).
    virtual bool isSoftphoneSecureMode() const = 0;
};

class TelephonyService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::TelephonyService";

    ~TelephonyService() override;
    virtual std::shared_ptr<TelephonyServiceNotifiers> getNotifiers() = 0;  // operation 2
    // Operation 25: the connection status of the telephony service (2: connected).
    virtual int getConnectionStatus() = 0;
    // Operation 117: the device of that number; empty when the client has none.
    virtual std::shared_ptr<TelephonyDevice> getDevice(int number) = 0;
};

}  // namespace QarnUnified
