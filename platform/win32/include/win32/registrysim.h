#pragma once
// Simulation controls of the registry (win32/registry.h): preset and read the current
// user's values, limit the access a key grants, and see every opening of a key with
// the access asked for. Used by tests and by the simulated client, never by the
// plug-in. win32::sim::reset() empties the tree.
//
// Paths are relative to HKEY_CURRENT_USER, names joined by backslashes
// ("SOFTWARE\\Korvath\\Korvath Quelvo\\LogPlayerPort"); the empty value name is the
// key's default value.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win32/registry.h"

namespace win32::sim {

// Another program sets a text value (REG_SZ) or a binary one (REG_BINARY), creating the
// key and the keys above it, or removes a value (false when there was none). Each
// change signals the change notifications that watch it, as a change through the
// registry's functions does.
void setRegistryValue(const std::wstring& path, const std::wstring& valueName, const std::wstring& text);
void setRegistryBinaryValue(const std::wstring& path, const std::wstring& valueName,
                            const std::vector<unsigned char>& bytes);
bool deleteRegistryValue(const std::wstring& path, const std::wstring& valueName);

// Change notifications asked for and not yet signalled or ended.
std::size_t pendingRegistryNotifications();

// The text of a value, up to its first terminator; nothing when the key or the value
// does not exist.
std::optional<std::wstring> registryValue(const std::wstring& path, const std::wstring& valueName);

// From now on the key at `path` (created when missing) grants only the rights in
// `granted`: opening or creating it with any other right fails with
// ERROR_ACCESS_DENIED, as a key that policy manages refuses what its user may not do.
// Keys grant every right until limited.
void limitRegistryKeyAccess(const std::wstring& path, REGSAM granted);

// One opening of a key by RegOpenKeyExW or RegCreateKeyExW, successful or not.
struct RegistryOpening {
    std::wstring path;  // the full path, as the caller spelled its parts
    REGSAM access = 0;
    LSTATUS result = ERROR_SUCCESS;
    bool created = false;  // RegCreateKeyExW made the key
};
// Every opening since the last reset, in order (the last simjournal::kKeptEntries, 10,000).
std::vector<RegistryOpening> registryOpenings();
// How many openings the journal let go to keep the last ones, since the last reset.
std::size_t droppedRegistryOpenings();

}  // namespace win32::sim
