#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "pluginutils/sim.h"
#include "win32/types.h"

namespace pluginutils {

// The callback timers of the process, each a thread timer of the Windows stand-in (its
// id is the timer's id) whose timer procedure finds the callback here.
class TimerRegistry {
public:
    static TimerRegistry& instance();

    int start(std::function<void()> callback, UINT intervalMs, bool periodic);
    bool end(int id);
    std::vector<sim::RunningTimer> running() const;
    void reset();

private:
    struct Timer {
        std::shared_ptr<const std::function<void()>> callback;
        UINT intervalMs = 0;
        bool periodic = false;
    };

    TimerRegistry() = default;
    static void TimerProcedure(HWND window, UINT message, UINT_PTR id, DWORD time);
    void fire(UINT_PTR id);

    mutable std::mutex m_mutex;
    std::map<UINT_PTR, Timer> m_timers;  // ids rise, so this is starting order
};

}  // namespace pluginutils
