#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "quelvoutils/commandlineobserver.h"

namespace quelvoutils {

class RelayedCommandLine;

// The process's command-line relay: the registered observers, the start-up command line
// and whether it is handed to observers that register. Deliveries are queued on the UI
// queue and reach an observer only if it is still registered and alive when they run.
class CommandLineRelay {
public:
    static CommandLineRelay& instance();

    void listen(std::weak_ptr<CommandLineObserver> observer);
    void stopListening(const std::weak_ptr<CommandLineObserver>& observer);
    void setCallbackEnabled(bool enabled);
    bool callbackEnabled() const;
    void setStartupCommandLine(std::string commandLine);
    // A command line relayed by a second start of the client run by `senderUser`. Only
    // the running client's own user may hand it command lines: a line from another user
    // is wiped and counted, and reaches no observer.
    void relay(std::string commandLine, std::uint32_t senderUser);
    std::size_t refusedCount() const;
    static std::uint32_t clientUser();
    std::size_t listenerCount() const;
    std::size_t entryCount() const;
    void reset();

private:
    CommandLineRelay() = default;
    bool isRegistered(const std::weak_ptr<CommandLineObserver>& observer) const;
    std::vector<std::weak_ptr<CommandLineObserver>> observers() const;
    void deliver(const RelayedCommandLine& line, const std::weak_ptr<CommandLineObserver>& observer) const;

    mutable std::mutex m_mutex;
    std::vector<std::weak_ptr<CommandLineObserver>> m_observers;
    bool m_callbackEnabled = true;
    std::string m_startupCommandLine;
    std::size_t m_refused = 0;
};

}  // namespace quelvoutils
