/*
 * Chooses between two fixed pairs of rail width and caption size.
 */
#include "hubscreen/tabraillayout.h"

TabRailLook TabRailLookFor(bool distinctTheme, bool tabButtonText) {
    if (distinctTheme && tabButtonText) {
        return {90, 13};
    }
    return {70, 11};
}
