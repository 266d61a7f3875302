/*
 * Opens a key, creates an event and ties the two together with a registry notification. Both
 * handles enter the set only when all three steps have worked, and each failure closes what was
 * opened before it, so the two vectors keep the same length.
 */
#include "lifecycle/listeners/registrywatchset.h"

#include "win32/event.h"

namespace {

constexpr DWORD kChangesWatched = REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_ATTRIBUTES |
                                  REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_CHANGE_SECURITY;

}  // namespace

RegistryWatchSet::~RegistryWatchSet() {
    for (const HANDLE event : m_events) {
        CloseHandle(event);
    }
    for (const HKEY key : m_keys) {
        RegCloseKey(key);
    }
}

bool RegistryWatchSet::WatchKey(const std::wstring& path, bool watchSubtree) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (event == nullptr) {
        RegCloseKey(key);
        return false;
    }
    // The final TRUE makes the call asynchronous: it returns at once and the event is signalled
    // later.
    if (RegNotifyChangeKeyValue(key, watchSubtree ? TRUE : FALSE, kChangesWatched, event, TRUE) !=
        ERROR_SUCCESS) {
        CloseHandle(event);
        RegCloseKey(key);
        return false;
    }
    m_events.push_back(event);
    m_keys.push_back(key);
    return true;
}
