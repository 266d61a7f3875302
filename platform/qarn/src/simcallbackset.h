#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "qarn/simcalljournal.h"

namespace QarnUnified::sim {

// The callbacks of one kind that a simulated service holds, in registration order, and
// the journal line of every registration and removal ("Owner.operation(name)").
// Adding an empty callback or one held already, and removing one not held, change
// nothing but the journal. Any thread may register, remove and raise at the same time:
// the set locks as the framework's own registries do, and a raise works on a copy.
template <class Callback>
class SimCallbackSet {
public:
    SimCallbackSet(std::shared_ptr<SimCallJournal> calls, std::string owner)
        : m_calls(std::move(calls)), m_owner(std::move(owner)) {}

    void add(const char* operation, std::shared_ptr<Callback> callback) {
        record(operation, callback);
        const std::lock_guard lock(m_mutex);
        if (callback && std::find(m_held.begin(), m_held.end(), callback) == m_held.end()) {
            m_held.push_back(std::move(callback));
        }
    }

    void remove(const char* operation, const std::shared_ptr<Callback>& callback) {
        record(operation, callback);
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_held, [&callback](const auto& held) { return callback && held == callback; });
    }

    std::vector<std::shared_ptr<Callback>> held() const {
        const std::lock_guard lock(m_mutex);
        return m_held;
    }

private:
    void record(const char* operation, const std::shared_ptr<Callback>& callback) {
        m_calls->record(m_owner + "." + operation + "(" + (callback ? callback->getName() : "null") + ")");
    }

    std::shared_ptr<SimCallJournal> m_calls;
    std::string m_owner;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Callback>> m_held;
};

}  // namespace QarnUnified::sim
