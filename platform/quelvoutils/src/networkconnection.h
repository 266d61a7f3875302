#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "simjournal/boundedjournal.h"

namespace quelvoutils {

// The simulated network's state for the connectivity test; any thread may ask.
class NetworkConnection {
public:
    static NetworkConnection& instance();

    bool available(const std::wstring& ipMode);
    void setAvailable(bool available);
    std::vector<std::wstring> queries() const;
    std::size_t droppedQueries() const;
    void reset();

private:
    NetworkConnection() = default;

    mutable std::mutex m_mutex;
    bool m_available = true;
    simjournal::BoundedJournal<std::wstring> m_queries;
};

}  // namespace quelvoutils
