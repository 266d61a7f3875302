// Out-of-line destructors of the presence classes, so that each has one type identity
// shared by every module of the process.

#include "qarn/presence.h"
#include "qarn/presenceoption.h"

namespace QarnUnified {

Presence::~Presence() = default;
PresenceOption::~PresenceOption() = default;

}  // namespace QarnUnified
