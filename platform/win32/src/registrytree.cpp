/*
 * Holds the registry as a tree of keys below one root, with the open handles, the pending change
 * notifications and a journal of openings beside it, all under one lock. Public methods take the
 * lock; the private helpers expect it to be held. Names are folded to upper case before they are
 * stored or looked up, while recorded paths keep the caller's spelling. A change collects the
 * events of the watchers it concerns and sets them after the lock is released. Handles point
 * straight at keys, so a deletion has to detach them first.
 */
#include "registrytree.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "eventtable.h"

#include "win32/registrydelete.h"

namespace win32 {
namespace {

// The names of a path, without empty ones ("A\\\\B\\" is "A", "B").
std::vector<std::wstring> SplitPath(std::wstring_view path) {
    std::vector<std::wstring> names;
    std::size_t start = 0;
    // A start equal to the size is still let in, and the empty rest adds no name. For "A\\B", of
    // size 3, start goes 0, 2, 4 and the loop ends.
    while (start <= path.size()) {
        // find gives npos when no separator is left; the minimum turns that into the end of the
        // path.
        const std::size_t end = std::min(path.find(L'\\', start), path.size());
        if (end > start) {
            names.emplace_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

// Names compare without regard to the case of the ASCII letters.
std::wstring Fold(std::wstring_view name) {
    std::wstring folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), [](wchar_t c) {
        return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    });
    return folded;
}

std::vector<std::wstring> Folded(const std::vector<std::wstring>& names) {
    std::vector<std::wstring> folded;
    for (const std::wstring& name : names) {
        folded.push_back(Fold(name));
    }
    return folded;
}

std::wstring JoinPath(std::wstring path, const std::vector<std::wstring>& names) {
    for (const std::wstring& name : names) {
        // No separator goes before the first name, so paths below the root begin with a name: ""
        // with "A" and "B" gives "A\\B".
        path += path.empty() ? name : L"\\" + name;
    }
    return path;
}

// A null name and an empty one mean the same value, the key's unnamed one.
std::wstring_view ValueName(LPCWSTR valueName) {
    return valueName == nullptr ? std::wstring_view() : std::wstring_view(valueName);
}

std::vector<BYTE> TextBytes(const std::wstring& text) {
    // The terminator is stored too, so a text of 2 characters takes 3 * sizeof(wchar_t) bytes.
    std::vector<BYTE> bytes((text.size() + 1) * sizeof(wchar_t));
    std::memcpy(bytes.data(), text.c_str(), bytes.size());
    return bytes;
}

// The events of the notifications that a change signalled, set once the tree's lock
// is let go.
void SignalEvents(const std::vector<HANDLE>& events) {
    for (const HANDLE event : events) {
        EventTable::instance().set(event, true);
    }
}

// Compares whole names, so "AB" does not lie under "A". A path starts with itself, and an empty
// prefix matches every path.
bool StartsWith(const std::vector<std::wstring>& path, const std::vector<std::wstring>& prefix) {
    return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

}  // namespace

RegistryTree& RegistryTree::instance() {
    static RegistryTree tree;
    return tree;
}

RegistryTree::Opening RegistryTree::open(HKEY parent, LPCWSTR subKey, REGSAM desired, bool mayCreate) {
    std::vector<HANDLE> signalled;
    Opening opening;
    {
        std::lock_guard lock(m_lock);
        opening = openLocked(parent, subKey, desired, mayCreate, signalled);
    }
    SignalEvents(signalled);
    return opening;
}

RegistryTree::Opening RegistryTree::openLocked(HKEY parent, LPCWSTR subKey, REGSAM desired, bool mayCreate,
                                               std::vector<HANDLE>& signalled) {
    const std::vector<std::wstring> names = SplitPath(subKey == nullptr ? L"" : subKey);
    const std::optional<OpenKey> from = resolve(parent);
    if (!from) {
        // The handle stands for no known path, so just the names of the sub-key are recorded.
        return record(JoinPath(L"", names), desired, Opening{ERROR_INVALID_HANDLE});
    }
    const std::wstring path = JoinPath(from->path, names);
    const std::vector<std::wstring> folded = Folded(names);
    Key* key = Find(*from->key, folded);
    const bool created = key == nullptr && mayCreate;
    if (key == nullptr && !mayCreate) {
        return record(path, desired, Opening{ERROR_FILE_NOT_FOUND});
    }
    const bool parentIsRoot = parent == HKEY_CURRENT_USER;
    // Creating needs the right that the parent handle was opened with, not what the parent key
    // would grant now.
    if (created && !parentIsRoot && (from->access & KEY_CREATE_SUB_KEY) == 0) {
        return record(path, desired, Opening{ERROR_ACCESS_DENIED});
    }
    if (created) {
        // Must run before create(): it looks for the first missing name, and afterwards none would
        // be missing, so no watcher would hear of the new key.
        keysCreated(Folded(SplitPath(from->path)), folded, signalled);
        key = &create(*from->key, folded);
    }
    // Any wanted right that the key does not grant refuses the whole request. Asking for query and
    // set where query alone is granted leaves the set bit, hence denied. A key created just above
    // stays in the tree even so.
    if ((desired & ~key->granted) != 0) {
        return record(path, desired, Opening{ERROR_ACCESS_DENIED, nullptr, created});
    }
    const HKEY handle = reinterpret_cast<HKEY>(m_nextHandle);
    // The counter is not turned back by reset(), so a handle from before a reset does not match a
    // later one.
    m_nextHandle += 4;
    // The bare pointer stays valid while other keys are added, because each key is owned by a
    // unique_ptr in its parent's map. The handle keeps the rights asked for, and later calls are
    // checked against those.
    m_open[handle] = OpenKey{key, path, desired};
    return record(path, desired, Opening{ERROR_SUCCESS, handle, created});
}

LSTATUS RegistryTree::query(HKEY key, LPCWSTR valueName, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    std::lock_guard lock(m_lock);
    LSTATUS result = ERROR_SUCCESS;
    // Points into the tree, so it is used only while the lock is held.
    const Value* value = findValue(key, valueName, result, KEY_QUERY_VALUE);
    if (value == nullptr) {
        return result;
    }
    if (data != nullptr && dataSize == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    if (type != nullptr) {
        *type = value->type;
    }
    // Without a size pointer the call asks for the type at most, or whether the value exists.
    if (dataSize == nullptr) {
        return ERROR_SUCCESS;
    }
    const auto size = static_cast<DWORD>(value->data.size());
    // Null data asks for the size and succeeds. For a value of 6 bytes and a buffer of 4, nothing
    // is copied, *dataSize becomes 6 and the result is ERROR_MORE_DATA, so the caller can retry
    // with enough room.
    const bool fits = data == nullptr || *dataSize >= size;
    if (data != nullptr && fits) {
        std::memcpy(data, value->data.data(), size);
    }
    *dataSize = size;
    return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
}

LSTATUS RegistryTree::set(HKEY key, LPCWSTR valueName, DWORD type, const BYTE* data, DWORD dataSize) {
    std::vector<HANDLE> signalled;
    LSTATUS status = ERROR_SUCCESS;
    {
        std::lock_guard lock(m_lock);
        status = setLocked(key, valueName, type, data, dataSize, signalled);
    }
    SignalEvents(signalled);
    return status;
}

LSTATUS RegistryTree::setLocked(HKEY key, LPCWSTR valueName, DWORD type, const BYTE* data, DWORD dataSize,
                                std::vector<HANDLE>& signalled) {
    const std::optional<OpenKey> open = resolve(key);
    if (!open) {
        return ERROR_INVALID_HANDLE;
    }
    if ((open->access & KEY_SET_VALUE) == 0) {
        return ERROR_ACCESS_DENIED;
    }
    // Text and binary are the two types kept. Null data is accepted with size 0 and stores an
    // empty value.
    if ((type != REG_SZ && type != REG_BINARY) || (data == nullptr && dataSize != 0)) {
        return ERROR_INVALID_PARAMETER;
    }
    // Replaces type and data of an existing value. The bytes are kept as given: no terminator is
    // added to a text.
    open->key->values[Fold(ValueName(valueName))] = Value{type, std::vector<BYTE>(data, data + dataSize)};
    // Watchers are told even when the new data equals the old. The path is folded again because
    // the handle keeps the caller's spelling.
    changed(Folded(SplitPath(open->path)), REG_NOTIFY_CHANGE_LAST_SET, signalled);
    return ERROR_SUCCESS;
}

LSTATUS RegistryTree::close(HKEY key) {
    std::lock_guard lock(m_lock);
    // The predefined root is not in the handle table; closing it succeeds and changes nothing.
    if (key == HKEY_CURRENT_USER) {
        return ERROR_SUCCESS;
    }
    // Notifications asked for through this handle end with it, and their events are not set.
    std::erase_if(m_notifications,
                  [key](const Notification& notification) { return notification.key == key; });
    // A handle whose key was deleted still has its entry, so it can be closed once like any other.
    return m_open.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegistryTree::notify(HKEY key, bool watchSubtree, DWORD filter, HANDLE event, bool asynchronous) {
    std::lock_guard lock(m_lock);
    const std::optional<OpenKey> open = resolve(key);
    if (!open) {
        return ERROR_INVALID_HANDLE;
    }
    if ((open->access & KEY_NOTIFY) == 0) {
        return ERROR_ACCESS_DENIED;
    }
    // Waiting inside the call is not offered: the caller must ask for asynchronous notice and pass
    // an event.
    if (!asynchronous || event == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    // Keeps the folded path rather than the key, since changes are matched by path; the handle is
    // kept so that close() can find the entry.
    m_notifications.push_back(Notification{Folded(SplitPath(open->path)), watchSubtree, filter, event, key});
    return ERROR_SUCCESS;
}

void RegistryTree::setValue(const std::wstring& path, const std::wstring& valueName,
                            const std::wstring& text) {
    std::vector<HANDLE> signalled;
    {
        std::lock_guard lock(m_lock);
        store(Folded(SplitPath(path)), valueName, Value{REG_SZ, TextBytes(text)}, signalled);
    }
    SignalEvents(signalled);
}

void RegistryTree::setBinaryValue(const std::wstring& path, const std::wstring& valueName,
                                  const std::vector<BYTE>& bytes) {
    std::vector<HANDLE> signalled;
    {
        std::lock_guard lock(m_lock);
        store(Folded(SplitPath(path)), valueName, Value{REG_BINARY, bytes}, signalled);
    }
    SignalEvents(signalled);
}

bool RegistryTree::deleteValue(const std::wstring& path, const std::wstring& valueName) {
    std::vector<HANDLE> signalled;
    bool removed = false;
    {
        std::lock_guard lock(m_lock);
        const std::vector<std::wstring> folded = Folded(SplitPath(path));
        Key* key = Find(m_root, folded);
        // A missing key and a missing value both give false, and no watcher is told.
        removed = key != nullptr && key->values.erase(Fold(valueName)) == 1;
        if (removed) {
            changed(folded, REG_NOTIFY_CHANGE_LAST_SET, signalled);
        }
    }
    SignalEvents(signalled);
    return removed;
}

std::size_t RegistryTree::pendingNotifications() const {
    std::lock_guard lock(m_lock);
    return m_notifications.size();
}

void RegistryTree::store(const std::vector<std::wstring>& path, const std::wstring& valueName, Value value,
                         std::vector<HANDLE>& signalled) {
    // Before create(), for the same reason as in openLocked. The empty first path means the root,
    // so the names are looked up from there.
    keysCreated({}, path, signalled);
    create(m_root, path).values[Fold(valueName)] = std::move(value);
    changed(path, REG_NOTIFY_CHANGE_LAST_SET, signalled);
}

void RegistryTree::changed(const std::vector<std::wstring>& path, DWORD kind,
                           std::vector<HANDLE>& signalled) {
    // A notification serves once: the predicate both collects its event and has the entry removed,
    // so the program must ask again to hear of the next change.
    std::erase_if(m_notifications, [&](const Notification& notification) {
        // A change at A\\B reaches a watcher of A\\B, and a watcher of A only if it asked for the
        // subtree.
        const bool watched =
            notification.path == path || (notification.subtree && StartsWith(path, notification.path));
        // The filter must also include this kind of change; an entry that does not match stays
        // pending.
        if (!watched || (notification.filter & kind) == 0) {
            return false;
        }
        signalled.push_back(notification.event);
        return true;
    });
}

// Reports a new key as a name change of the deepest key that exists already. With A present and
// A\\B\\C to be made, B is the first name missing, so A is reported, once for the whole chain.
// When all the names exist nothing is reported.
void RegistryTree::keysCreated(const std::vector<std::wstring>& from, const std::vector<std::wstring>& names,
                               std::vector<HANDLE>& signalled) {
    std::vector<std::wstring> existing = from;
    const Key* key = Find(std::as_const(m_root), from);
    if (key == nullptr) {
        return;
    }
    for (const std::wstring& name : names) {
        const auto found = key->subKeys.find(name);
        if (found == key->subKeys.end()) {
            changed(existing, REG_NOTIFY_CHANGE_NAME, signalled);
            return;
        }
        key = found->second.get();
        existing.push_back(name);
    }
}

std::optional<std::wstring> RegistryTree::value(const std::wstring& path,
                                                const std::wstring& valueName) const {
    std::lock_guard lock(m_lock);
    const Key* key = Find(m_root, Folded(SplitPath(path)));
    if (key == nullptr) {
        return std::nullopt;
    }
    const auto found = key->values.find(Fold(valueName));
    if (found == key->values.end()) {
        return std::nullopt;
    }
    // Counts whole characters, so odd bytes at the end of a binary value are left out.
    std::wstring text(found->second.data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), found->second.data.data(), text.size() * sizeof(wchar_t));
    // Cuts at the first terminator; data without one is returned whole.
    return text.substr(0, text.find(L'\0'));
}

void RegistryTree::limitAccess(const std::wstring& path, REGSAM granted) {
    std::lock_guard lock(m_lock);
    // Creates the keys missing on the path without telling watchers. The limit is applied when a
    // key is opened, so handles opened earlier keep their rights.
    create(m_root, Folded(SplitPath(path))).granted = granted;
}

std::vector<sim::RegistryOpening> RegistryTree::openings() const {
    std::lock_guard lock(m_lock);
    std::vector<sim::RegistryOpening> openings;
    for (const KeptOpening& kept : m_openings) {
        openings.push_back({kept.path.str(), kept.access, kept.result, kept.created});
    }
    return openings;
}

std::size_t RegistryTree::droppedOpenings() const {
    std::lock_guard lock(m_lock);
    return m_openings.dropped();
}

void RegistryTree::reset() {
    std::lock_guard lock(m_lock);
    // Destroys all keys below the root, so the handles that point at them are cleared under the
    // same lock. Pending notifications go without their events being set.
    m_root = Key{};
    m_open.clear();
    m_openings.clear();
    m_notifications.clear();
}

// Turns a handle into its key, path and rights, returned as a copy. The predefined root needs no
// opening and carries all rights.
std::optional<RegistryTree::OpenKey> RegistryTree::resolve(HKEY key) {
    if (key == HKEY_CURRENT_USER) {
        return OpenKey{&m_root, L"", ~REGSAM{0}};
    }
    const auto found = m_open.find(key);
    if (found == m_open.end() || found->second.key == nullptr) {  // not open, or its key was deleted
        return std::nullopt;
    }
    return found->second;
}

// Walks down the names, making each key that is missing, and returns the last one; with no names
// that is the start itself. The names must be folded already, or a second key would arise beside
// one that differs in case.
RegistryTree::Key& RegistryTree::create(Key& from, const std::vector<std::wstring>& names) {
    Key* key = &from;
    for (const std::wstring& name : names) {
        std::unique_ptr<Key>& child = key->subKeys[name];
        if (!child) {
            child = std::make_unique<Key>();
        }
        key = child.get();
    }
    return *key;
}

// Sets the result on failure alone, so the caller presets it to success. The rights are checked
// before the name, so a handle without them does not learn whether the value exists.
const RegistryTree::Value* RegistryTree::findValue(HKEY key, LPCWSTR valueName, LSTATUS& result,
                                                   REGSAM needed) {
    const std::optional<OpenKey> open = resolve(key);
    if (!open) {
        result = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    if ((open->access & needed) == 0) {
        result = ERROR_ACCESS_DENIED;
        return nullptr;
    }
    const auto found = open->key->values.find(Fold(ValueName(valueName)));
    if (found == open->key->values.end()) {
        result = ERROR_FILE_NOT_FOUND;
        return nullptr;
    }
    return &found->second;
}

// Hands the opening back unchanged, so that each way out of openLocked can journal and return in
// one statement.
RegistryTree::Opening RegistryTree::record(const std::wstring& path, REGSAM desired, Opening opening) {
    m_openings.push_back(
        KeptOpening{simjournal::SharedWideText(path), desired, opening.result, opening.created});
    return opening;
}

LSTATUS RegistryTree::deleteTree(HKEY key, LPCWSTR subKey) {
    std::lock_guard lock(m_lock);
    const std::optional<OpenKey> from = resolve(key);
    if (!from) {
        return ERROR_INVALID_HANDLE;
    }
    // The handle must carry both rights; having one of them is not enough.
    if ((from->access & (KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS)) !=
        (KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS)) {
        return ERROR_ACCESS_DENIED;
    }
    std::vector<std::wstring> names = Folded(SplitPath(subKey == nullptr ? L"" : subKey));
    if (names.empty()) {
        // The key stays; what it holds goes.
        for (const auto& child : from->key->subKeys) {
            // All children are checked before the first one is removed, so a refusal leaves the
            // tree as it was. The key itself is not checked, because it stays.
            if (!grantsDeleteThroughout(*child.second)) {
                return ERROR_ACCESS_DENIED;
            }
        }
        for (const auto& child : from->key->subKeys) {
            // Must precede the clear below, which frees the keys that the handles point at.
            forgetHandlesInto(*child.second);
        }
        from->key->subKeys.clear();
        from->key->values.clear();
        return ERROR_SUCCESS;
    }
    // The last name is the key to delete and the names before it lead to its parent, whose map
    // owns it. For A\\B\\C, C is erased from the sub-keys of A\\B.
    const std::wstring last = names.back();
    names.pop_back();
    Key* parent = Find(*from->key, names);
    if (parent == nullptr) {
        return ERROR_FILE_NOT_FOUND;
    }
    const auto target = parent->subKeys.find(last);
    if (target == parent->subKeys.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (!grantsDeleteThroughout(*target->second)) {
        return ERROR_ACCESS_DENIED;
    }
    // Detaches the handles while the keys still exist; erasing the entry then frees the whole
    // subtree.
    forgetHandlesInto(*target->second);
    parent->subKeys.erase(target);
    return ERROR_SUCCESS;
}

// One key without the DELETE right, at any depth, makes the whole subtree undeletable.
bool RegistryTree::grantsDeleteThroughout(const Key& key) {
    if ((key.granted & DELETE) == 0) {
        return false;
    }
    return std::all_of(key.subKeys.begin(), key.subKeys.end(),
                       [](const auto& child) { return grantsDeleteThroughout(*child.second); });
}

void RegistryTree::forgetHandlesInto(const Key& key) {
    for (auto& open : m_open) {
        if (open.second.key == &key) {
            // The entry stays with a null key: later calls through the handle fail as invalid,
            // while close() still finds it.
            open.second.key = nullptr;
        }
    }
    for (const auto& child : key.subKeys) {
        forgetHandlesInto(*child.second);
    }
}

}  // namespace win32
