#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "quelvoutils/downloadsim.h"

namespace quelvoutils {

// The records of the downloader's transfers, by the index each got at its start. The
// lock guards them.
class HttpTransfers {
public:
    static HttpTransfers& instance();

    std::size_t add(sim::DownloadRecord record);
    // Sets the state of a running transfer (a finished one keeps its own).
    void finish(std::size_t index, const std::string& state);
    std::vector<sim::DownloadRecord> all() const;
    void reset();

private:
    mutable std::mutex m_lock;
    std::vector<sim::DownloadRecord> m_records;
    std::size_t m_first = 0;  // the index of the first record kept
};

}  // namespace quelvoutils
