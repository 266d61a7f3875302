/*
 * Turns presence options into menu rows in three steps without touching any service or window.
 * Entries filters, numbers and groups the options; CurrentCommandId then picks the entry to mark,
 * and PresenceRows lays out separators and picture keys. An entry refers to its option by index,
 * so the later steps need the same options and entries, unchanged and in the same order.
 */
#include "hubwindow/tray/traymenuentries.h"

#include <algorithm>

#include "quelvoutils/stringutils.h"

namespace traymenu {
namespace {

constexpr int kAvailableKind = 0;
constexpr int kAwayKind = 1;
constexpr int kDoNotDisturbKind = 2;

bool Offered(std::int32_t state, bool dndEnabled) { return dndEnabled || state != kDoNotDisturb; }

}  // namespace

UINT StandardCommandId(std::int32_t state) {
    switch (state) {
        case kAvailable:
            return kAvailableId;
        case kAway:
            return kAwayId;
        case kDoNotDisturb:
            return kDoNotDisturbId;
        default:
            return kUnknownStateId;
    }
}

int Kind(std::int32_t state) {
    switch (state) {
        case kAway:
            return kAwayKind;
        case kDoNotDisturb:
            return kDoNotDisturbKind;
        default:
            return kAvailableKind;
    }
}

std::vector<Entry> Entries(const std::vector<std::optional<Option>>& options, bool dndEnabled) {
    std::vector<Entry> entries;
    // Numbering starts afresh on each call, so a custom status's id holds only for the list it was
    // made from.
    UINT nextCustomId = kFirstCustomStatusId;
    for (std::size_t index = 0; index < options.size(); ++index) {
        const std::optional<Option>& option = options[index];
        if (!option) {
            continue;
        }
        const std::int32_t state = option->presence.state;
        UINT commandId = StandardCommandId(state);
        // Position, not state, decides what is standard: a missing option among the first three
        // still takes its place, so the option at index 3 remains the first custom one.
        if (index >= kStandardOptions) {
            if (quelvoutils::trim(option->text).empty()) {
                continue;
            }
            // The number is taken before the do-not-disturb filter: with customs of states 0, 2
            // and 4 and that state disabled, the ids shown are 11025 and 11027.
            commandId = nextCustomId++;
        }
        if (Offered(state, dndEnabled)) {
            entries.push_back({commandId, Kind(state), option->text, index});
        }
    }
    // The sort must be stable, or entries of one kind could lose their list order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& left, const Entry& right) { return left.kind < right.kind; });
    return entries;
}

std::optional<UINT> CurrentCommandId(const std::vector<Entry>& entries,
                                     const std::vector<std::optional<Option>>& options,
                                     const std::optional<Presence>& own) {
    if (!own) {
        return std::nullopt;
    }
    std::optional<UINT> current;
    for (const Entry& entry : entries) {
        const std::optional<Option>& option = options.at(entry.option);
        // Menu order is not id order, so every entry is compared: custom ids start at 11025, below
        // the standard 40534 to 40536, and a custom status equal to the same presence wins.
        if (option && option->presence == *own && (!current || entry.commandId < *current)) {
            current = entry.commandId;
        }
    }
    return current;
}

std::vector<Row> PresenceRows(const std::vector<Entry>& entries, std::optional<UINT> current) {
    std::vector<Row> rows;
    // Starting from the available kind avoids a separator before a leading available entry; if the
    // first entry is away, the section opens with one.
    int previousKind = kAvailableKind;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.kind != previousKind) {
            rows.push_back({true, 0, 0});
            previousKind = entry.kind;
        }
        const bool isCurrent = current && *current == entry.commandId;
        // For example, an away entry has key 1, or 1 + 3 = 4 when it is current.
        rows.push_back({false, index, entry.kind + (isCurrent ? kCurrentPicture : 0)});
    }
    return rows;
}

}  // namespace traymenu
