#pragma once
// One pass's change notifications on a group of the current user's registry keys: each
// key watched is open for reading with an auto-reset event that its next change (of a
// name, an attribute, a value or the security) signals once. The set closes its events
// and keys when it goes; a new set re-arms the watch.

#include <string>
#include <vector>

#include "win32/registry.h"
#include "win32/types.h"

class RegistryWatchSet {
public:
    RegistryWatchSet() = default;
    RegistryWatchSet(const RegistryWatchSet&) = delete;
    RegistryWatchSet& operator=(const RegistryWatchSet&) = delete;
    ~RegistryWatchSet();

    // A key that cannot be opened, or whose notification cannot be asked for, is left
    // out; false then.
    bool WatchKey(const std::wstring& path, bool watchSubtree);
    const std::vector<HANDLE>& Events() const { return m_events; }

private:
    std::vector<HANDLE> m_events;
    std::vector<HKEY> m_keys;
};
