/*
 * Runs queued tasks in order, either one at a time through runNext (Manual) or on a single worker
 * looping in work (Worker). The queue, the mode, the stop flag and the count of running tasks are
 * shared under m_mutex, and m_changed signals their changes. Tasks run with the mutex released, so
 * a task may itself queue work or call sleepFor.
 */
#include "threadpool.h"

#include <pthread.h>
#include <signal.h>

#include <utility>

namespace PlekCoreUtils {
namespace {

// A thread that takes no signals, so that a signal meant for the process (Ctrl-C at the
// simulated client's prompt) always reaches the threads that wait for it.
std::thread SignalFreeThread(std::function<void()> body) {
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    // A new thread inherits its creator's signal mask, so signals are blocked before the thread is
    // made and the caller's own mask is put back afterwards.
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread thread(std::move(body));
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace

ThreadPool& ThreadPool::instance() {
    static ThreadPool pool;
    return pool;
}

// Destroying a std::thread that is still joinable ends the process, so the worker is joined first.
ThreadPool::~ThreadPool() { stopWorker(); }

bool ThreadPool::queue(std::function<void()> task, std::string name) {
    if (!task) {
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(Task{std::move(task), std::move(name)});
        startWorkerIfNeeded();
    }
    m_changed.notify_all();
    return true;
}

void ThreadPool::sleepFor(std::chrono::milliseconds duration) {
    {
        std::lock_guard lock(m_mutex);
        if (m_mode == sim::ThreadPoolMode::Manual) {
            m_sleeps.push_back(duration);
            return;
        }
    }
    // The mutex is released by now, so a real pause does not hold up queue or waitIdle.
    std::this_thread::sleep_for(duration);
}

void ThreadPool::setMode(sim::ThreadPoolMode mode) {
    if (mode == sim::ThreadPoolMode::Manual) {
        stopWorker();
        return;
    }
    std::lock_guard lock(m_mutex);
    m_mode = mode;
    // Tasks queued during Manual mode would otherwise wait until the next call of queue.
    if (!m_tasks.empty()) {
        startWorkerIfNeeded();
    }
}

// The worker starts with the first task it has to run, so that a process that queues
// nothing has no thread of the pool.
void ThreadPool::startWorkerIfNeeded() {
    // The caller holds m_mutex. The joinable test keeps the pool to one worker, which waits for
    // that mutex at the start of work.
    if (m_mode != sim::ThreadPoolMode::Worker || m_worker.joinable()) {
        return;
    }
    m_stopWorker = false;
    m_worker = SignalFreeThread([this] { work(); });
}

std::vector<std::string> ThreadPool::pendingNames() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const Task& task : m_tasks) {
        names.push_back(task.name);
    }
    return names;
}

bool ThreadPool::runNext() {
    Task task;
    {
        std::lock_guard lock(m_mutex);
        if (m_mode != sim::ThreadPoolMode::Manual || m_tasks.empty()) {
            return false;
        }
        task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Counted under the same lock that takes the task off the queue, so waitIdle cannot see
        // the pool as idle in between.
        ++m_running;
    }
    std::thread([&task] {
        task.run();
        task.run = nullptr;  // what the task holds goes on its own thread, as on the worker
    }).join();
    finished();
    return true;
}

bool ThreadPool::waitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    if (m_mode == sim::ThreadPoolMode::Manual) {
        return m_tasks.empty() && m_running == 0;
    }
    return m_changed.wait_for(lock, timeout, [this] { return m_tasks.empty() && m_running == 0; });
}

std::vector<std::chrono::milliseconds> ThreadPool::sleeps() const {
    std::lock_guard lock(m_mutex);
    return m_sleeps.toVector();
}

std::size_t ThreadPool::droppedSleeps() const {
    std::lock_guard lock(m_mutex);
    return m_sleeps.dropped();
}

void ThreadPool::reset() {
    // Stopped first, so that pauses recorded by a task still finishing are cleared too.
    stopWorker();
    // Declared outside the locked block: the tasks, and whatever they hold, are destroyed after
    // the mutex is released.
    std::deque<Task> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_tasks);
        m_sleeps.clear();
    }
}

void ThreadPool::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopWorker || !m_tasks.empty(); });
        // Tested before the queue is touched, so tasks still waiting stay queued when the worker
        // stops.
        if (m_stopWorker) {
            return;
        }
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        ++m_running;
        lock.unlock();
        task.run();
        // Frees what the task holds before finished() reports it, so it is gone when waitIdle
        // returns.
        task.run = nullptr;
        finished();
        lock.lock();
    }
}

void ThreadPool::stopWorker() {
    // The thread is moved out and joined without the lock, because the worker needs m_mutex to
    // finish its task and see the stop flag. The move also leaves m_worker empty, so a new worker
    // can start later.
    std::thread worker;
    {
        std::lock_guard lock(m_mutex);
        m_mode = sim::ThreadPoolMode::Manual;
        m_stopWorker = true;
        worker = std::move(m_worker);
    }
    m_changed.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

// Takes m_mutex itself, so callers must not hold it.
void ThreadPool::finished() {
    {
        std::lock_guard lock(m_mutex);
        --m_running;
    }
    m_changed.notify_all();
}

}  // namespace PlekCoreUtils
