/*
 * Computes number * numerator / denominator in 64 bits and rounds halves away from zero, so -7 * 1
 * / 2 gives -4: (7 + 1) / 2 = 4, then the sign. A zero denominator or a result outside int gives
 * -1, which a valid division can give too.
 */
#include "win32/muldiv.h"

#include <cstdint>
#include <limits>

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    // Both magnitudes fit: |product| <= 2^62 and |denominator| <= 2^31.
    const std::int64_t dividend = product < 0 ? -product : product;
    // Widened before the negation, because the lowest int has no positive counterpart in int.
    const std::int64_t divisor = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    const std::int64_t magnitude = (dividend + divisor / 2) / divisor;
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
        return -1;
    }
    return static_cast<int>(result);
}
