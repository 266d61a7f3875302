#pragma once
// What the notification-area presence menu offers, as values: the entries made from the
// presence service's options, the current entry, and the rows of the menu with their
// separators and picture keys. The menu itself (NotificationAreaMenu) reads the services
// and builds the owner-drawn items from these.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win32/types.h"

namespace traymenu {

// The menu's command ids.
inline constexpr UINT kAvailableId = 40534;
inline constexpr UINT kAwayId = 40535;
inline constexpr UINT kDoNotDisturbId = 40536;
inline constexpr UINT kUnknownStateId = 0xFFFFFFFF;
inline constexpr UINT kFirstCustomStatusId = 11025;
inline constexpr UINT kAddCustomStatusId = 40524;
inline constexpr UINT kExitId = 40523;

// The presence states the menu knows.
inline constexpr std::int32_t kAvailable = 0;
inline constexpr std::int32_t kDoNotDisturb = 2;
inline constexpr std::int32_t kAway = 4;

// The three standard options come first in the service's list.
inline constexpr std::size_t kStandardOptions = 3;

// Picture keys: one per kind, the same plus kCurrentPicture for the current presence.
inline constexpr int kCurrentPicture = 3;
inline constexpr int kExitPicture = 6;

// A presence as the framework reports it.
struct Presence {
    std::int32_t state = 0;
    std::string statusText;  // UTF-8

    bool operator==(const Presence&) const = default;
};

// One option of the service's list, as the menu reads it.
struct Option {
    Presence presence;
    // The entry's text: the state's name for a standard option, the status text for a
    // custom status.
    std::wstring text;
};

// One presence entry of the menu. `kind` groups it: 0 available, 1 away, 2 do not
// disturb.
struct Entry {
    UINT commandId = 0;
    int kind = 0;
    std::wstring text;
    std::size_t option = 0;  // its index in the options

    bool operator==(const Entry&) const = default;
};

// The command id and the kind of a standard state; any other state has the unknown id
// and the available kind.
UINT StandardCommandId(std::int32_t state);
int Kind(std::int32_t state);

// The entries of the options, in the menu's order (by kind, each kind in list order):
// the first three options as the standard entries, every later option whose text is not
// blank as a custom status, numbered from kFirstCustomStatusId in list order. Missing
// options (nullopt) get no entry and no number. Without do-not-disturb, no entry of
// state 2 is offered, though a custom status of that state still uses up its number.
std::vector<Entry> Entries(const std::vector<std::optional<Option>>& options, bool dndEnabled);

// The command id of the current presence: the first, in ascending command id, of the
// entries whose option's presence equals the user's own; none without a match.
std::optional<UINT> CurrentCommandId(const std::vector<Entry>& entries,
                                     const std::vector<std::optional<Option>>& options,
                                     const std::optional<Presence>& own);

// One row of the presence section: a separator, or the entry of that index with its
// picture key.
struct Row {
    bool separator = false;
    std::size_t entry = 0;
    int pictureKey = 0;

    bool operator==(const Row&) const = default;
};

// A separator before each entry whose kind differs from the one before (the first
// compared with the available kind), then the entry with its kind's picture, the
// current one's picture for the current entry.
std::vector<Row> PresenceRows(const std::vector<Entry>& entries, std::optional<UINT> current);

}  // namespace traymenu
