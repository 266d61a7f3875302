#include "simchangenotifier.h"

#include <algorithm>

#include "simconnection.h"
#include "subscriptionjournal.h"

namespace QarnUnified::sim {

SimChangeNotifier::SimChangeNotifier(std::string name) : m_name(std::move(name)) {}

std::weak_ptr<Connection> SimChangeNotifier::connect(std::function<void()> callback) {
    RecordSubscription("connect " + m_name);
    auto connection = std::make_shared<SimConnection>(weak_from_this(), m_name, std::move(callback));
    const std::lock_guard lock(m_mutex);
    m_connections.push_back(connection);
    return connection;
}

// The change reaches the subscribers connected when it happened, on the calling
// thread, each only if it is still connected when its turn comes (subscribers may
// disconnect one another, or themselves).
void SimChangeNotifier::notify() {
    for (const auto& weak : subscribers()) {
        if (const auto connection = weak.lock()) {
            connection->call();
        }
    }
}

std::vector<std::weak_ptr<SimConnection>> SimChangeNotifier::subscribers() const {
    const std::lock_guard lock(m_mutex);
    return {m_connections.begin(), m_connections.end()};
}

std::size_t SimChangeNotifier::connectedCount() const {
    const std::lock_guard lock(m_mutex);
    return m_connections.size();
}

// The connection goes only once the lock is released: its destruction may release what
// its subscriber holds.
void SimChangeNotifier::remove(const SimConnection* connection) {
    std::shared_ptr<SimConnection> removed;
    const std::lock_guard lock(m_mutex);
    const auto held = std::find_if(m_connections.begin(), m_connections.end(),
                                   [connection](const auto& each) { return each.get() == connection; });
    if (held != m_connections.end()) {
        removed = std::move(*held);
        m_connections.erase(held);
    }
}

}  // namespace QarnUnified::sim
