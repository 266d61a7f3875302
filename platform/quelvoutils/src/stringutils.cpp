#include "quelvoutils/stringutils.h"

#include "plekcoreutils/stringutils.h"

namespace quelvoutils {

// The client utility library compares as the core utility library does.
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right) {
    return PlekCoreUtils::caseInsensitiveStringEquals(left, right);
}

bool toBool(std::wstring_view text, bool defaultValue) {
    if (caseInsensitiveStringEquals(text, L"true")) {
        return true;
    }
    if (caseInsensitiveStringEquals(text, L"false")) {
        return false;
    }
    return defaultValue;
}

}  // namespace quelvoutils
