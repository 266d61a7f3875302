/*
 * Brings command lines to registered observers on the UI thread. The start-up line goes to an
 * observer when it registers, and a line relayed from a second start goes to the observers
 * registered when the queue runs. Both paths end in deliver, which checks the registration again.
 * m_mutex guards the members and is released before anything is posted or delivered.
 */
#include "commandlinerelay.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "quelvoutils/secureerasestring.h"
#include "relayedcommandline.h"
#include "win32/uiqueue.h"

namespace quelvoutils {
namespace {

// Compares the owners instead of the pointers, which also works once an observer has expired and
// can no longer be locked.
bool SameObserver(const std::weak_ptr<CommandLineObserver>& a, const std::weak_ptr<CommandLineObserver>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

CommandLineRelay& CommandLineRelay::instance() {
    static CommandLineRelay relay;
    return relay;
}

void CommandLineRelay::listen(std::weak_ptr<CommandLineObserver> observer) {
    if (observer.expired()) {
        return;
    }
    std::shared_ptr<RelayedCommandLine> startup;
    {
        std::lock_guard lock(m_mutex);
        // Expired entries are swept out here, not when an observer dies, so entryCount can exceed
        // listenerCount in between.
        std::erase_if(m_observers, [](const auto& each) { return each.expired(); });
        if (std::none_of(m_observers.begin(), m_observers.end(),
                         [&observer](const auto& each) { return SameObserver(each, observer); })) {
            m_observers.push_back(observer);
        }
        // Also reached by an observer that was registered already: it gets no second entry, but
        // the start-up line is queued for it again.
        if (m_callbackEnabled && !m_startupCommandLine.empty()) {
            startup = std::make_shared<RelayedCommandLine>(m_startupCommandLine);
        }
    }
    if (startup) {
        win32::uiqueue::post([this, startup, observer] { deliver(*startup, observer); });
    }
}

void CommandLineRelay::stopListening(const std::weak_ptr<CommandLineObserver>& observer) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [&observer](const auto& each) { return SameObserver(each, observer); });
}

// Concerns the start-up line in later calls of listen; relayed lines and deliveries already queued
// go out regardless.
void CommandLineRelay::setCallbackEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_callbackEnabled = enabled;
}

bool CommandLineRelay::callbackEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_callbackEnabled;
}

void CommandLineRelay::setStartupCommandLine(std::string commandLine) {
    std::lock_guard lock(m_mutex);
    // The old line is wiped first, since the assignment alone could leave its characters in freed
    // memory.
    secureEraseString(m_startupCommandLine);
    m_startupCommandLine = std::move(commandLine);
}

void CommandLineRelay::relay(std::string commandLine, std::uint32_t senderUser) {
    // Checked before anything is queued, so a refused line never gets to the UI queue.
    if (senderUser != clientUser()) {
        secureEraseString(commandLine);
        std::lock_guard lock(m_mutex);
        ++m_refused;
        return;
    }
    const auto line = std::make_shared<RelayedCommandLine>(std::move(commandLine));
    win32::uiqueue::post([this, line] {
        // The list is copied when the closure runs. An observer that an earlier one unregisters
        // during the loop is skipped by deliver, and one added during the loop does not get this
        // line.
        for (const auto& observer : observers()) {
            deliver(*line, observer);
        }
    });
}

std::size_t CommandLineRelay::entryCount() const {
    std::lock_guard lock(m_mutex);
    return m_observers.size();
}

std::size_t CommandLineRelay::listenerCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                                  [](const auto& each) { return !each.expired(); }));
}

std::size_t CommandLineRelay::refusedCount() const {
    std::lock_guard lock(m_mutex);
    return m_refused;
}

// The real user id, not the effective one.
std::uint32_t CommandLineRelay::clientUser() { return static_cast<std::uint32_t>(::getuid()); }

// Deliveries still in the queue find no registered observer afterwards and do nothing, unless the
// same observer registers again.
void CommandLineRelay::reset() {
    std::lock_guard lock(m_mutex);
    m_observers.clear();
    m_refused = 0;
    m_callbackEnabled = true;
    secureEraseString(m_startupCommandLine);
}

bool CommandLineRelay::isRegistered(const std::weak_ptr<CommandLineObserver>& observer) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&observer](const auto& each) { return SameObserver(each, observer); });
}

std::vector<std::weak_ptr<CommandLineObserver>> CommandLineRelay::observers() const {
    std::lock_guard lock(m_mutex);
    return m_observers;
}

// Called without the lock, so that the observer may register, unregister or change the
// callback from within.
void CommandLineRelay::deliver(const RelayedCommandLine& line,
                               const std::weak_ptr<CommandLineObserver>& observer) const {
    if (!isRegistered(observer)) {
        return;
    }
    // The shared pointer keeps the observer alive until the delivery has returned, even if its
    // last other owner lets go meanwhile.
    if (const auto target = observer.lock()) {
        line.deliverTo(*target);
    }
}

}  // namespace quelvoutils
