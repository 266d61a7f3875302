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

void SimChangeNotifier::notify() {
    win32::uiqueue::post([weak = weak_from_this()] {
        if (auto notifier = weak.lock()) {
            notifier->deliver();
        }
    });
}

void SimChangeNotifier::deliver() {
    // Subscribers may disconnect (themselves or others) while being called: call a
    // snapshot, each only while it is still connected.
    const auto snapshot = m_connections;
    for (const auto& connection : snapshot) {
        connection->call();
    }
}

std::size_t SimChangeNotifier::connectedCount() const { return m_connections.size(); }

void SimChangeNotifier::remove(const SimConnection* connection) {
    std::erase_if(m_connections, [connection](const auto& held) { return held.get() == connection; });
}

}  // namespace QarnUnified::sim
