#pragma once
// The library's help for screen readers.

#include "oq/vexaapi.h"

namespace OQ {

class CVexaAccessibilityUtils {
public:
    CVexaAccessibilityUtils() = delete;

    // Has the screen reader read the window's accessible text now. Nothing for a handle
    // that is no library window.
    static void NotifyScreenReaderToReadAccText(HVEXAWND window);
};

}  // namespace OQ
