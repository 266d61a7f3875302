#pragma once
// Whether the user may change the account password, with a notifier of its changes.

#include <memory>

#include "qarn/changenotifier.h"

namespace QarnUnified {

class PasswordChangeCapabilityNotifiers {
public:
    virtual ~PasswordChangeCapabilityNotifiers();
    virtual std::shared_ptr<ChangeNotifier> getChangeNotifier() = 0;  // operation 0
};

class PasswordChangeCapability {
public:
    virtual ~PasswordChangeCapability();
    virtual std::shared_ptr<PasswordChangeCapabilityNotifiers> getNotifiers() = 0;  // 2
    virtual bool isAllowed() const = 0;                                             // 3
};

}  // namespace QarnUnified
