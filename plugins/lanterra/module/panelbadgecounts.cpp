/*
 * Keeps a clamped running sum in step with the map of raw counts, so that reading the total needs
 * no walk.
 */
#include "module/panelbadgecounts.h"

#include <algorithm>

#include "module/taskbarbadge.h"

namespace {

std::uint64_t Clamped(INT count) { return static_cast<std::uint64_t>(std::clamp(count, 0, kMaxBadgeTotal)); }

}  // namespace

void PanelBadgeCounts::Set(UINT panelId, INT count) {
    const auto [entry, inserted] = m_counts.try_emplace(panelId, count);
    if (!inserted) {
        // The old share must leave before the entry is overwritten: going from 120 to 5 takes off
        // 99, then adds 5.
        m_clampedSum -= Clamped(entry->second);
        entry->second = count;
    }
    m_clampedSum += Clamped(count);
}

INT PanelBadgeCounts::Total() const {
    return static_cast<INT>(std::min<std::uint64_t>(m_clampedSum, kMaxBadgeTotal));
}

void PanelBadgeCounts::Clear() {
    m_counts.clear();
    m_clampedSum = 0;
}
