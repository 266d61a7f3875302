#include "simchangenotifier.h"

#include <algorithm>

#include "simconnection.h"
#include "win32/uiqueue.h"

namespace QarnUnified::sim {

std::weak_ptr<Connection> SimChangeNotifier::connect(std::function<void()> callback) {
    auto connection = std::make_shared<SimConnection>(weak_from_this(), std::move(callback));
    m_connections.push_back(connection);
    return connection;
}

// The change reaches the subscribers connected when it happened, each only if it is
// still connected when the posted step runs (subscribers may disconnect one another).
void SimChangeNotifier::notify() {
    std::vector<std::weak_ptr<SimConnection>> subscribers(m_connections.begin(), m_connections.end());
    win32::uiqueue::post([subscribers = std::move(subscribers)] {
        for (const auto& weak : subscribers) {
            if (const auto connection = weak.lock()) {
                connection->call();
            }
        }
    });
}

std::size_t SimChangeNotifier::connectedCount() const { return m_connections.size(); }

void SimChangeNotifier::remove(const SimConnection* connection) {
    std::erase_if(m_connections, [connection](const auto& held) { return held.get() == connection; });
}

}  // namespace QarnUnified::sim
