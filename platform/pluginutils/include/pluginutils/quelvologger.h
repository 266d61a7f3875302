#pragma once
// A logger over the host runtime's log: a line is written only when the runtime says
// its level is enabled.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "pluginutils/ilogger.h"

namespace pluginutils {

class QuelvoLogger : public ILogger {
public:
    // A logger for the runtime (not owned; it must outlive the logger). Without a
    // runtime the logger writes nothing and reports every level disabled.
    static std::shared_ptr<QuelvoLogger> CreateInstance(IPluginRuntime* runtime);
    explicit QuelvoLogger(IPluginRuntime* runtime);

    bool isLevelEnabled(int level) const override;
    // Asks the runtime whether the level is enabled and, when it is, hands it the line
    // (level 2 errors, 4 information, 5 and 6 traces; `method` is the qualified name of
    // the method that logs). The module file is not known to the logger and goes as null.
    void log(int level, const char* sourceFile, int line, const char* method,
             const std::wstring& text) const override;

private:
    IPluginRuntime* m_runtime;
};

}  // namespace pluginutils
