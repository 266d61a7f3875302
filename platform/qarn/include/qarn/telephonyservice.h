#pragma once
// The framework's telephony service: connection status, devices, the user's video
// background, remote requests for problem reports.

#include <cstdint>
#include <memory>

#include "qarn/telephonydevice.h"
#include "qarn/telephonyprtobserver.h"
#include "qarn/telephonyservicenotifiers.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class TelephonyService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::TelephonyService";

    // The connection status; the service reports other values too, which mean "not
    // connected" in one way or another.
    enum ConnectionStatus : std::int32_t { CONNECTED = 2 };
    // The background of the user's own video.
    enum VideoBackgroundMode : std::int32_t { VIDEO_BACKGROUND_OFF = 0, BLUR_PERFORMANCE_STRONGEST = 10 };

    ~TelephonyService() override;
    virtual std::shared_ptr<TelephonyServiceNotifiers> getNotifiers() = 0;  // operation 2
    virtual ConnectionStatus getConnectionStatus() const = 0;               // operation 25
    // Operation 117: the device of that index (0: the softphone), or an empty reference
    // when there is none.
    virtual std::shared_ptr<TelephonyDevice> getDevice(int index) = 0;
    virtual void setVideoBackgroundMode(VideoBackgroundMode mode) = 0;  // operation 157
    // The observers of remote problem-report requests. The service holds what is
    // registered until it is unregistered; unregistering one that is not held (or an
    // empty one) changes nothing.
    virtual void RegisterTelephonyPRTObserver(std::shared_ptr<TelephonyPRTObserver> observer) = 0;
    virtual void UnregisterTelephonyPRTObserver(std::shared_ptr<TelephonyPRTObserver> observer) = 0;
};

}  // namespace QarnUnified
