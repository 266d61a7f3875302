/*
 * Converts by the BSTR's stored length, so embedded null characters do not cut the text short.
 */
#include "pluginutils/bstrutils.h"

#include <string_view>

#include "plekcoreutils/stringutils.h"

namespace pluginutils {

std::string BSTRUtils::toString(BSTR text) {
    if (text == nullptr) {
        return {};
    }
    return PlekCoreUtils::toString(std::wstring_view(text, SysStringLen(text)));
}

}  // namespace pluginutils
