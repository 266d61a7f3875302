/*
 * Holds the one UiLog of the process, made on first use.
 */
#include "uilog.h"

namespace quelvoutils {

UiLog& UiLog::instance() {
    static UiLog log;
    return log;
}

}  // namespace quelvoutils
