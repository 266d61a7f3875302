/*
 * Keeps the process-wide list of download records; the downloader adds and finishes them, and
 * downloads() returns a copy.
 */
#include "httptransfers.h"

namespace quelvoutils {

HttpTransfers& HttpTransfers::instance() {
    static HttpTransfers transfers;
    return transfers;
}

std::size_t HttpTransfers::add(sim::DownloadRecord record) {
    const std::lock_guard lock(m_lock);
    m_records.push_back(std::move(record));
    return m_first + m_records.size() - 1;
}

void HttpTransfers::finish(std::size_t index, const std::string& state) {
    const std::lock_guard lock(m_lock);
    // Indexes are not reused after a reset. With three records cleared, m_first is 3 and the next
    // add returns 3, so a late finish(1) is ignored instead of changing a newer record.
    if (index < m_first || index - m_first >= m_records.size()) {
        return;
    }
    sim::DownloadRecord& record = m_records[index - m_first];
    if (record.state == "running") {
        record.state = state;
    }
}

std::vector<sim::DownloadRecord> HttpTransfers::all() const {
    const std::lock_guard lock(m_lock);
    return m_records;
}

void HttpTransfers::reset() {
    const std::lock_guard lock(m_lock);
    m_first += m_records.size();
    m_records.clear();
}

}  // namespace quelvoutils

namespace quelvoutils::sim {

std::vector<DownloadRecord> downloads() { return HttpTransfers::instance().all(); }

}  // namespace quelvoutils::sim
