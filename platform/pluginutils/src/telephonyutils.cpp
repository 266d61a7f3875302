/*
 * Answers two telephony questions from process-wide flags that start false and are set by the
 * simulation. Being atomic, each can be read and set from different threads without a lock.
 */
#include "pluginutils/telephonyutils.h"

#include <atomic>

#include "pluginutils/telephonyutilssim.h"
#include "telephonysettings.h"

namespace pluginutils {
namespace {

std::atomic<bool> g_virtualEnvironment{false};
std::atomic<bool> g_tamrokOrP2P{false};

}  // namespace

// The factory is not used; the answer comes from the flag alone.
bool TelephonyUtils::isVirtualEnv(QarnUnified::ServiceFactory* /*factory*/) {
    return g_virtualEnvironment.load();
}

bool TelephonyUtils::isTamrokOrP2PEnabled() { return g_tamrokOrP2P.load(); }

void ResetTelephonySettings() {
    g_virtualEnvironment.store(false);
    g_tamrokOrP2P.store(false);
}

namespace sim {

void setVirtualEnvironment(bool virtualEnvironment) { g_virtualEnvironment.store(virtualEnvironment); }

void setTamrokOrP2PEnabled(bool enabled) { g_tamrokOrP2P.store(enabled); }

}  // namespace sim
}  // namespace pluginutils
