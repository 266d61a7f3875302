#pragma once
// One presence the user may choose: a standard one, or a custom status (a state with a
// text of the user's own).

#include <memory>

#include "qarn/presence.h"

namespace QarnUnified {

class PresenceOption {
public:
    virtual ~PresenceOption();
    virtual std::shared_ptr<Presence> getPresence() const = 0;  // operation 3
    virtual bool isCustom() const = 0;                          // operation 6
};

}  // namespace QarnUnified
