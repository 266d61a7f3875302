#pragma once
// A gate between an object and the work it queues on another thread: the work enters
// before it starts and leaves when it is done; closing the gate refuses work that has
// not entered yet and waits for work inside to leave. The owner closes it before it goes
// away, so no queued work of its runs afterwards. Work inside watches IsClosed and ends
// early once it is, so that the close waits only for that. Any thread may use it.

#include <condition_variable>
#include <cstddef>
#include <mutex>

class TaskGate {
public:
    // False once the gate is closed: the work then does nothing.
    bool Enter();
    void Leave();
    // Refuses new entries and blocks until every entered piece of work has left.
    void Close();
    // Whether Close has begun: the owner is going, and work inside should end now.
    bool IsClosed() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_left;
    std::size_t m_inside = 0;
    bool m_closed = false;
};
