/*
 * Passes a descriptor's ownership along on a move, with -1 marking an object that owns none.
 */
#include "uniquefd.h"

#include <unistd.h>

#include <utility>

namespace quelvoutils {

UniqueFd::~UniqueFd() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

UniqueFd::UniqueFd(UniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // `old` takes the previous descriptor and closes it on return; moving an object to itself
    // keeps its descriptor.
    UniqueFd old(std::exchange(m_fd, std::exchange(other.m_fd, -1)));
    return *this;
}

}  // namespace quelvoutils
