#pragma once
// Receives the machine's power events from the system monitor, on the monitor's own
// thread: an observer moves what it does to the thread that owns its state.

namespace QarnSystemMonitor {

// The event with which the machine announces that it powers down (it shuts down or the
// user logs off). Other numbers are the monitor's other power events.
inline constexpr int PowerDownEvent = 3;

class PowerEventObserver {
public:
    virtual ~PowerEventObserver() = default;

    // Operation 1 (after the destructor): one power event.
    virtual void OnPowerEvent(int event) = 0;
};

}  // namespace QarnSystemMonitor
