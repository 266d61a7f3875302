/*
 * Hands log lines to the host runtime, either at once or, through post, by a write queued for the
 * UI thread.
 */
#include "automationlog.h"

#include <utility>

#include "host/pluginruntime.h"
#include "plekcoreutils/stringutils.h"
#include "win32/uiqueue.h"

namespace quelvoutils {

AutomationLog& AutomationLog::instance() {
    static AutomationLog log;
    return log;
}

void AutomationLog::setRuntime(IPluginRuntime* runtime) {
    std::lock_guard lock(m_lock);
    m_runtime = runtime;
}

void AutomationLog::write(int level, const char* method, const std::string& text) {
    IPluginRuntime* runtime = nullptr;
    {
        std::lock_guard lock(m_lock);
        runtime = m_runtime;
    }
    // The runtime is called with m_lock released, so it may log again or call setRuntime from
    // within without a deadlock.
    if (runtime == nullptr || !runtime->IsLogLevelEnabled(level)) {
        return;
    }
    const std::wstring line = PlekCoreUtils::toWideString(text);
    runtime->LogAutomation(level, __FILE__, nullptr, __LINE__, method, line.c_str());
}

void AutomationLog::post(int level, const char* method, std::string text) {
    // Just the pointer `method` is captured, so it must stay valid until the queue runs, as a
    // string literal does.
    win32::uiqueue::post([this, level, method, text = std::move(text)] { write(level, method, text); });
}

}  // namespace quelvoutils
