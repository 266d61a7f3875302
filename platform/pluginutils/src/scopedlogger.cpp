/*
 * Writes an "Enter" line on construction and an "Exit" line on destruction, so the pair brackets
 * the object's scope on every way out. Without a logger both are skipped.
 */
#include "pluginutils/scopedlogger.h"

namespace pluginutils {

ILogger::~ILogger() = default;

ScopedLogger::ScopedLogger(std::shared_ptr<ILogger> logger, int level, const char* sourceFile, int line,
                           const char* method, const std::wstring& text)
    : m_logger(std::move(logger)), m_level(level), m_sourceFile(sourceFile), m_line(line), m_method(method) {
    // Tests the member, because the parameter was emptied by the move above.
    if (m_logger) {
        m_logger->log(m_level, m_sourceFile, m_line, m_method, L"Enter" + text);
    }
}

ScopedLogger::~ScopedLogger() {
    if (m_logger) {
        m_logger->log(m_level, m_sourceFile, m_line, m_method, L"Exit");
    }
}

}  // namespace pluginutils
