#pragma once
// COM texts as the client's narrow texts.

#include <string>

#include "com/bstr.h"

namespace pluginutils {

class BSTRUtils {
public:
    BSTRUtils() = delete;

    // The text as UTF-8; the empty text for a null text.
    static std::string toString(BSTR text);
};

}  // namespace pluginutils
