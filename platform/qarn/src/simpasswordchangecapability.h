/*
 * Combines the capability and its notifiers in one object, so getNotifiers returns the object
 * itself and both views share one flag.
 */
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "qarn/passwordchangecapability.h"
#include "simchangenotifier.h"

namespace QarnUnified::sim {

// Whether the password may be changed; every change of the answer is notified.
class SimPasswordChangeCapability final : public PasswordChangeCapability,
                                          public PasswordChangeCapabilityNotifiers,
                                          public std::enable_shared_from_this<SimPasswordChangeCapability> {
public:
    SimPasswordChangeCapability();

    // Uses shared_from_this, so the object must already be owned by a shared_ptr; create it with
    // make_shared.
    std::shared_ptr<PasswordChangeCapabilityNotifiers> getNotifiers() override;
    bool isAllowed() const override { return m_allowed; }
    std::shared_ptr<ChangeNotifier> getChangeNotifier() override;

    void setAllowed(bool allowed);
    std::size_t subscriberCount() const { return m_notifier->connectedCount(); }

private:
    // Starts as allowed, so a first setAllowed(true) notifies nobody.
    std::atomic<bool> m_allowed{true};
    std::shared_ptr<SimChangeNotifier> m_notifier;
};

}  // namespace QarnUnified::sim
