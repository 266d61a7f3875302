#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QarnUnified::sim {

// The callbacks of one kind that a simulated service holds, in registration order, and
// the journal line of every registration and removal ("Owner.operation(name)").
// Adding an empty callback or one held already, and removing one not held, change
// nothing but the journal.
template <class Callback>
class SimCallbackSet {
public:
    SimCallbackSet(std::shared_ptr<std::vector<std::string>> calls, std::string owner)
        : m_calls(std::move(calls)), m_owner(std::move(owner)) {}

    void add(const char* operation, std::shared_ptr<Callback> callback) {
        record(operation, callback);
        if (callback && std::find(m_held.begin(), m_held.end(), callback) == m_held.end()) {
            m_held.push_back(std::move(callback));
        }
    }

    void remove(const char* operation, const std::shared_ptr<Callback>& callback) {
        record(operation, callback);
        std::erase_if(m_held, [&callback](const auto& held) { return callback && held == callback; });
    }

    const std::vector<std::shared_ptr<Callback>>& held() const { return m_held; }

private:
    void record(const char* operation, const std::shared_ptr<Callback>& callback) {
        m_calls->push_back(m_owner + "." + operation + "(" + (callback ? callback->getName() : "null") + ")");
    }

    std::shared_ptr<std::vector<std::string>> m_calls;
    std::string m_owner;
    std::vector<std::shared_ptr<Callback>> m_held;
};

}  // namespace QarnUnified::sim
