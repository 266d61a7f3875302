#pragma once
// The panels' badge counts and their total. Every panel keeps its last count until the
// counts are cleared at sign-out. The total is kept as a running sum of the counts, each
// clamped to 0..99, so that an update costs the same however many panels report.

#include <cstdint>
#include <unordered_map>

#include "win32/types.h"

class PanelBadgeCounts {
public:
    // Sets the panel's count (inserted or overwritten).
    void Set(UINT panelId, INT count);

    // The sum of the counts, capped at 99; a negative count counts as 0.
    INT Total() const;

    void Clear();

private:
    // Looked up by panel only, never walked: hashing keeps the look-up as cheap with 10,000
    // panels as with 10.
    std::unordered_map<UINT, INT> m_counts;
    // At most 99 for each of at most 2^32 panels: far within range.
    std::uint64_t m_clampedSum = 0;
};
