#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "simjournal/sharedtext.h"
#include "win32/registry.h"
#include "win32/registrysim.h"

namespace win32 {

// The current user's registry tree and the keys opened in it. The lock guards both.
class RegistryTree {
public:
    static RegistryTree& instance();

    // The result of opening (or, with `mayCreate`, creating) a key: the new handle on
    // success, and whether the key was made.
    struct Opening {
        LSTATUS result = ERROR_SUCCESS;
        HKEY key = nullptr;
        bool created = false;
    };
    Opening open(HKEY parent, LPCWSTR subKey, REGSAM desired, bool mayCreate);
    LSTATUS query(HKEY key, LPCWSTR valueName, LPDWORD type, LPBYTE data, LPDWORD dataSize);
    LSTATUS set(HKEY key, LPCWSTR valueName, DWORD type, const BYTE* data, DWORD dataSize);
    LSTATUS close(HKEY key);
    LSTATUS notify(HKEY key, bool watchSubtree, DWORD filter, HANDLE event, bool asynchronous);
    // Deletes the sub-key with all below it (RegDeleteTreeW); handles open on a deleted
    // key are kept for closing only.
    LSTATUS deleteTree(HKEY key, LPCWSTR subKey);

    void setValue(const std::wstring& path, const std::wstring& valueName, const std::wstring& text);
    void setBinaryValue(const std::wstring& path, const std::wstring& valueName,
                        const std::vector<BYTE>& bytes);
    bool deleteValue(const std::wstring& path, const std::wstring& valueName);
    std::size_t pendingNotifications() const;
    std::optional<std::wstring> value(const std::wstring& path, const std::wstring& valueName) const;
    void limitAccess(const std::wstring& path, REGSAM granted);
    std::vector<sim::RegistryOpening> openings() const;
    std::size_t droppedOpenings() const;
    void reset();

private:
    struct Value {
        DWORD type = REG_SZ;
        std::vector<BYTE> data;
    };
    struct Key {
        REGSAM granted = ~REGSAM{0};
        std::map<std::wstring, std::unique_ptr<Key>> subKeys;  // by folded name
        std::map<std::wstring, Value> values;                  // by folded name
    };
    // A change notification asked for and not yet signalled: the key's folded path.
    struct Notification {
        std::vector<std::wstring> path;
        bool subtree = false;
        DWORD filter = 0;
        HANDLE event = nullptr;
        HKEY key = nullptr;
    };
    // An opening as the journal keeps it: the path shared with the openings of the same
    // path.
    struct KeptOpening {
        simjournal::SharedWideText path;
        REGSAM access = 0;
        LSTATUS result = ERROR_SUCCESS;
        bool created = false;
    };
    struct OpenKey {
        Key* key = nullptr;
        std::wstring path;
        REGSAM access = 0;
    };

    RegistryTree() = default;

    // The key and its path for a handle: the root for HKEY_CURRENT_USER, an opened key,
    // or nothing.
    std::optional<OpenKey> resolve(HKEY key);
    // The key below `from` at the folded names, or null.
    template <class K>
    static K* Find(K& from, const std::vector<std::wstring>& names) {
        K* key = &from;
        for (const std::wstring& name : names) {
            const auto found = key->subKeys.find(name);
            if (found == key->subKeys.end()) {
                return nullptr;
            }
            key = found->second.get();
        }
        return key;
    }
    static Key& create(Key& from, const std::vector<std::wstring>& names);
    static bool grantsDeleteThroughout(const Key& key);
    void forgetHandlesInto(const Key& key);
    // The value a handle opened with the right `needed` reads, or null with the reason.
    const Value* findValue(HKEY key, LPCWSTR valueName, LSTATUS& result, REGSAM needed);
    Opening record(const std::wstring& path, REGSAM desired, Opening opening);
    Opening openLocked(HKEY parent, LPCWSTR subKey, REGSAM desired, bool mayCreate,
                       std::vector<HANDLE>& signalled);
    LSTATUS setLocked(HKEY key, LPCWSTR valueName, DWORD type, const BYTE* data, DWORD dataSize,
                      std::vector<HANDLE>& signalled);
    // Sets the value at the folded path, creating its keys, and takes the notifications
    // that the change signals.
    void store(const std::vector<std::wstring>& path, const std::wstring& valueName, Value value,
               std::vector<HANDLE>& signalled);
    // Takes the notifications that a change of `kind` at the folded path signals.
    void changed(const std::vector<std::wstring>& path, DWORD kind, std::vector<HANDLE>& signalled);
    // The keys that a creation below `from` at the folded names makes: a change of the
    // sub-keys of the deepest key that exists.
    void keysCreated(const std::vector<std::wstring>& from, const std::vector<std::wstring>& names,
                     std::vector<HANDLE>& signalled);

    mutable std::mutex m_lock;
    Key m_root;
    std::map<HKEY, OpenKey> m_open;
    std::uintptr_t m_nextHandle = 0x1000;
    simjournal::BoundedJournal<KeptOpening> m_openings;
    std::vector<Notification> m_notifications;
};

}  // namespace win32
