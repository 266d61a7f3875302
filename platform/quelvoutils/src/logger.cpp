/*
 * Forwards UI log flushes and purges to the shared UiLog.
 */
#include "quelvoutils/logger.h"

#include "uilog.h"

namespace quelvoutils {

void Logger::UILogFlush() { UiLog::instance().flush(); }

void Logger::UILogPurge() { UiLog::instance().purge(); }

}  // namespace quelvoutils
