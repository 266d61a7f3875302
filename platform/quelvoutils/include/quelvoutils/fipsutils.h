#pragma once
// Whether the machine runs in FIPS mode (only FIPS-approved cryptography allowed).
// A simulation control sets the answer (quelvoutils/fipsutilssim.h).

namespace quelvoutils {

class FipsUtils {
public:
    FipsUtils() = delete;
    static bool IsFipsMode();
};

}  // namespace quelvoutils
