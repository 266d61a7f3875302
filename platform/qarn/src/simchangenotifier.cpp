#include "simchangenotifier.h"

#include <algorithm>

#include "simconnection.h"
#include "subscriptionjournal.h"

namespace QarnUnified::sim {

SimChangeNotifier::SimChangeNotifier(std::string name) : m_name(std::move(name)) {}

std::weak_ptr<Connection> SimChangeNotifier::connect(std::function<void()> callback) {
    RecordSubscription("connect " + m_name);
    auto connection = std::make_shared<SimConnection>(weak_from_this(), m_name, std::move(callback));
    m_connections.push_back(connection);
    return connection;
}

// The change reaches the subscribers connected when it happened, on the calling
// thread, each only if it is still connected when its turn comes (subscribers may
// disconnect one another, or themselves).
void SimChangeNotifier::notify() {
    const std::vector<std::weak_ptr<SimConnection>> subscribers(m_connections.begin(), m_connections.end());
    for (const auto& weak : subscribers) {
        if (const auto connection = weak.lock()) {
            connection->call();
        }
    }
}

std::size_t SimChangeNotifier::connectedCount() const { return m_connections.size(); }

void SimChangeNotifier::remove(const SimConnection* connection) {
    std::erase_if(m_connections, [connection](const auto& held) { return held.get() == connection; });
}

}  // namespace QarnUnified::sim
