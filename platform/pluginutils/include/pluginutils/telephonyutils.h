#pragma once
// What the client's telephony runs on: a virtual desktop environment, and whether the
// telephony of another provider or peer-to-peer calling is switched on.

namespace QarnUnified {
class ServiceFactory;
}

namespace pluginutils {

class TelephonyUtils {
public:
    TelephonyUtils() = delete;

    // Whether the client runs in a virtual desktop environment, where the user's video
    // is not processed locally. The real library asks the framework through the
    // factory; the simulated desktop answers its setting (pluginutils/telephonyutilssim.h).
    static bool isVirtualEnv(QarnUnified::ServiceFactory* factory);
    // Whether the telephony of another provider or peer-to-peer calling is on.
    static bool isTamrokOrP2PEnabled();
};

}  // namespace pluginutils
