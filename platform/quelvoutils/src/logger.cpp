#include "quelvoutils/logger.h"

#include "uilog.h"

namespace quelvoutils {

void Logger::UILogFlush() { UiLog::instance().flush(); }

}  // namespace quelvoutils
