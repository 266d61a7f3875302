/*
 * Each post to the UI queue adds one to an eventfd's counter, and clear() reads it back to zero,
 * so several posts before a clear() make one wake-up.
 */
#include "postedworksignal.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "win32/sim.h"

PostedWorkSignal::PostedWorkSignal() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_fd < 0) {
        return;
    }
    win32::sim::onPosted([fd = m_fd] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
    });
}

PostedWorkSignal::~PostedWorkSignal() {
    if (m_fd < 0) {
        return;
    }
    // The callback holds the descriptor's number, which the system may reuse after close().
    win32::sim::onPosted({});
    close(m_fd);
}

void PostedWorkSignal::clear() const {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_fd, &count, sizeof count);
}
