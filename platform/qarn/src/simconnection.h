#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "qarn/connection.h"

namespace QarnUnified::sim {

class SimChangeNotifier;

// One subscription: the notifier owns it; subscribers hold it weakly. A notice that a
// thread delivers while another disconnects may still reach the subscriber once.
class SimConnection final : public Connection {
public:
    SimConnection(std::weak_ptr<SimChangeNotifier> notifier, std::string name,
                  std::function<void()> callback);

    void disconnect() override;
    bool isConnected() const override { return m_connected; }
    void call() const;

private:
    std::weak_ptr<SimChangeNotifier> m_notifier;
    std::string m_name;
    std::function<void()> m_callback;
    std::atomic<bool> m_connected{true};
};

}  // namespace QarnUnified::sim
