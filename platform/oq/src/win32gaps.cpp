#include "win32gaps.h"

namespace OQ::win32gaps {

RECT NearestWorkArea(HWND /*window*/) { return RECT{0, 0, 1920, 1040}; }

}  // namespace OQ::win32gaps
