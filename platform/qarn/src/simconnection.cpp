/*
 * Carries one subscriber's callback from connect to disconnect. The atomic flag lets just one
 * disconnect reach the journal and the notifier, however many threads try, and stops later calls.
 * The notifier is held weakly, so a connection may outlive it.
 */
#include "simconnection.h"

#include "simchangenotifier.h"
#include "subscriptionjournal.h"

namespace QarnUnified::sim {

SimConnection::SimConnection(std::weak_ptr<SimChangeNotifier> notifier, std::string name,
                             std::function<void()> callback)
    : m_notifier(std::move(notifier)), m_name(std::move(name)), m_callback(std::move(callback)) {}

void SimConnection::disconnect() {
    if (!m_connected.exchange(false)) {
        return;
    }
    RecordSubscription("disconnect " + m_name);
    if (auto notifier = m_notifier.lock()) {
        notifier->remove(this);  // may destroy this connection: nothing touches it afterwards
    }
}

void SimConnection::call() const {
    if (m_connected && m_callback) {
        m_callback();
    }
}

}  // namespace QarnUnified::sim
