#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qarn/changenotifier.h"

namespace QarnUnified::sim {

class SimConnection;

// Keeps its subscriptions; notify() calls them on the calling thread. Any thread may
// connect, disconnect and notify at the same time: the list is locked as the framework's
// own notifiers lock it, and no subscriber is called with the lock held.
class SimChangeNotifier final : public ChangeNotifier,
                                public std::enable_shared_from_this<SimChangeNotifier> {
public:
    // `name` names the notifier in the subscription journal.
    explicit SimChangeNotifier(std::string name);

    std::weak_ptr<Connection> connect(std::function<void()> callback) override;
    void notify();
    std::size_t connectedCount() const;
    void remove(const SimConnection* connection);

private:
    // The subscriptions connected now.
    std::vector<std::weak_ptr<SimConnection>> subscribers() const;

    std::string m_name;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SimConnection>> m_connections;
};

}  // namespace QarnUnified::sim
