/*
 * Adds up the heights in order and returns the index of the first misfit, which equals the number
 * of buttons kept.
 */
#include "hubscreen/tabrail/tabrailfit.h"

std::size_t FitTabRail(const std::vector<float>& tabHeights, int available, int moreHeight) {
    long long sum = 0;
    for (std::size_t index = 0; index < tabHeights.size(); ++index) {
        sum = static_cast<long long>(static_cast<double>(sum) + tabHeights[index]);
        const bool last = index + 1 == tabHeights.size();
        // Three buttons of 58 and a "More" of 58: 174 keeps all three, 173 only one.
        const bool fits = moreHeight + sum <= available || (last && sum <= available);
        if (!fits) {
            return index;
        }
    }
    return tabHeights.size();
}
