#pragma once
// Logs the memory use of the process at a fixed period, through the host runtime's log
// (level 5), on the callback timers. Owned through a shared reference; its timer holds
// it weakly and is ended when it is stopped or destroyed.

#include <memory>

#include "host/pluginruntime.h"
#include "pluginutils/quelvologger.h"
#include "win32/types.h"

namespace pluginutils {

class WinMemoryLogger : public std::enable_shared_from_this<WinMemoryLogger> {
public:
    // `processId` names the process in the log line; the figure is the working set of
    // the process that runs the logger. The runtime is not owned.
    WinMemoryLogger(DWORD processId, IPluginRuntime* runtime, UINT periodMs);
    ~WinMemoryLogger();
    WinMemoryLogger(const WinMemoryLogger&) = delete;
    WinMemoryLogger& operator=(const WinMemoryLogger&) = delete;

    // Starts logging: one line every period, the first one period from now. Nothing
    // when it runs already.
    void start();
    void stop();
    bool isRunning() const { return m_timerId > 0; }

private:
    void logMemoryUse() const;

    DWORD m_processId;
    std::shared_ptr<QuelvoLogger> m_logger;
    UINT m_periodMs;
    int m_timerId = 0;
};

}  // namespace pluginutils
