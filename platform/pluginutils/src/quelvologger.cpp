/*
 * Passes log lines on to the plugin runtime when their level is enabled; with a null runtime they
 * are dropped without an error.
 */
#include "pluginutils/quelvologger.h"

namespace pluginutils {

std::shared_ptr<QuelvoLogger> QuelvoLogger::CreateInstance(IPluginRuntime* runtime) {
    return std::make_shared<QuelvoLogger>(runtime);
}

QuelvoLogger::QuelvoLogger(IPluginRuntime* runtime) : m_runtime(runtime) {}

bool QuelvoLogger::isLevelEnabled(int level) const {
    return m_runtime != nullptr && m_runtime->IsLogLevelEnabled(level);
}

void QuelvoLogger::log(int level, const char* sourceFile, int line, const char* method,
                       const std::wstring& text) const {
    // Also covers a null runtime, so m_runtime can be used below without another test.
    if (!isLevelEnabled(level)) {
        return;
    }
    m_runtime->Log(level, sourceFile, nullptr, line, method, text.c_str());
}

}  // namespace pluginutils
