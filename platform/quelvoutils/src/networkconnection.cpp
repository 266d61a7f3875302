/*
 * Answers whether the network is available from a flag that is set by hand, without probing the
 * system. SystemUtils asks through the shared instance, and the sim functions set the flag and
 * read back the questions asked.
 */
#include "networkconnection.h"

#include "quelvoutils/networksim.h"
#include "quelvoutils/systemutils.h"

namespace quelvoutils {

NetworkConnection& NetworkConnection::instance() {
    static NetworkConnection connection;
    return connection;
}

bool NetworkConnection::available(const std::wstring& ipMode) {
    std::lock_guard lock(m_mutex);
    // The mode is recorded but does not affect the answer. Both happen under one lock, so the flag
    // cannot change between them.
    m_queries.push_back(ipMode);
    return m_available;
}

void NetworkConnection::setAvailable(bool available) {
    std::lock_guard lock(m_mutex);
    m_available = available;
}

std::vector<std::wstring> NetworkConnection::queries() const {
    std::lock_guard lock(m_mutex);
    return m_queries.toVector();
}

std::size_t NetworkConnection::droppedQueries() const {
    std::lock_guard lock(m_mutex);
    return m_queries.dropped();
}

void NetworkConnection::reset() {
    std::lock_guard lock(m_mutex);
    // The flag goes back to available, so an earlier setAvailable(false) does not outlast a reset.
    m_available = true;
    m_queries.clear();
}

bool SystemUtils::isNetworkConnectionAvailable(const std::wstring& ipMode) {
    return NetworkConnection::instance().available(ipMode);
}

namespace sim {

void setNetworkConnectionAvailable(bool available) { NetworkConnection::instance().setAvailable(available); }

std::vector<std::wstring> networkConnectionQueries() { return NetworkConnection::instance().queries(); }

std::size_t droppedNetworkConnectionQueries() { return NetworkConnection::instance().droppedQueries(); }

}  // namespace sim

}  // namespace quelvoutils
