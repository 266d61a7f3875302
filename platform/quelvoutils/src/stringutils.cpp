#include "quelvoutils/stringutils.h"

#include "plekcoreutils/stringutils.h"

namespace quelvoutils {

// The client utility library compares as the core utility library does.
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right) {
    return PlekCoreUtils::caseInsensitiveStringEquals(left, right);
}

}  // namespace quelvoutils
