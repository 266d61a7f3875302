#pragma once

#include <mutex>
#include <string>

struct IPluginRuntime;

namespace quelvoutils {

// The automation instances' log: UI-automation lines through the host runtime
// (LogAutomation), written only when the runtime logs the level. Without a runtime
// nothing is written.
class AutomationLog {
public:
    static constexpr int Warning = 3;
    static constexpr int Info = 4;
    static constexpr int Detail = 5;

    static AutomationLog& instance();

    void setRuntime(IPluginRuntime* runtime);
    // On the UI thread, at once.
    void write(int level, const char* method, const std::string& text);
    // From another thread: the line is written on the UI thread, when the UI queue is
    // pumped, through the runtime held then.
    void post(int level, const char* method, std::string text);

private:
    AutomationLog() = default;

    std::mutex m_lock;
    IPluginRuntime* m_runtime = nullptr;
};

}  // namespace quelvoutils
