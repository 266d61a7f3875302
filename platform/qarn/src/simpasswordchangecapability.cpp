/*
 * Holds the answer and its notifier, and notifies only when setAllowed really changes the answer.
 */
#include "simpasswordchangecapability.h"

namespace QarnUnified::sim {

SimPasswordChangeCapability::SimPasswordChangeCapability()
    : m_notifier(std::make_shared<SimChangeNotifier>("PasswordChangeCapability")) {}

std::shared_ptr<PasswordChangeCapabilityNotifiers> SimPasswordChangeCapability::getNotifiers() {
    return shared_from_this();
}

std::shared_ptr<ChangeNotifier> SimPasswordChangeCapability::getChangeNotifier() { return m_notifier; }

void SimPasswordChangeCapability::setAllowed(bool allowed) {
    // The exchange stores the value and returns the old one in one atomic step, so of two threads
    // setting the same new value only one notifies.
    if (m_allowed.exchange(allowed) == allowed) {
        return;
    }
    m_notifier->notify();
}

}  // namespace QarnUnified::sim
