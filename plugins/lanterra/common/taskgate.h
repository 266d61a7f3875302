#pragma once
// A gate between an object and the work it queues on another thread: the work enters
// before it starts and leaves when it is done; closing the gate refuses work that has
// not entered yet and waits for work inside to leave. The owner closes it before it goes
// away, so no queued work of its runs afterwards. Any thread may use it.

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

private:
    std::mutex m_mutex;
    std::condition_variable m_left;
    std::size_t m_inside = 0;
    bool m_closed = false;
};
