#pragma once
// A log entry for the length of a scope: "Enter" followed by the text when it is made,
// "Exit" when it goes, each at the level given and with the same source file, line and
// method. Nothing without a logger or while the level is off.

#include <memory>
#include <string>

#include "pluginutils/ilogger.h"

namespace pluginutils {

class ScopedLogger {
public:
    ScopedLogger(std::shared_ptr<ILogger> logger, int level, const char* sourceFile, int line,
                 const char* method, const std::wstring& text);
    ~ScopedLogger();
    ScopedLogger(const ScopedLogger&) = delete;
    ScopedLogger& operator=(const ScopedLogger&) = delete;

private:
    std::shared_ptr<ILogger> m_logger;
    int m_level;
    const char* m_sourceFile;
    int m_line;
    const char* m_method;
};

}  // namespace pluginutils
