/*
 * Builds the whole line first, so that it reaches the debugger output in one call.
 */
#include "check.h"

#include <string>

#include "win32/debugapi.h"

namespace zwv {

void CheckFailed(const char* expression) {
    const std::string line = std::string("CHECK failure: ") + expression + "\n";
    OutputDebugStringA(line.c_str());
}

}  // namespace zwv
