/*
 * Exposes the registry functions as C entry points over the shared RegistryTree and leaves one
 * journal line for each call. The tree does the work and decides the status; the code here turns
 * keys, names, rights and statuses into text. The tree is called first, because the journal line
 * includes the outcome. Opening and creating a key share one helper, which differs for the two in
 * whether a missing key may be made and in whether a disposition is reported.
 */
#include "win32/registry.h"

#include <array>
#include <string>

#include "format.h"
#include "journal.h"
#include "registrytree.h"

namespace {

constexpr std::array<win32::FlagName, 6> kAccessRightNames{{
    {KEY_QUERY_VALUE, "KEY_QUERY_VALUE"},
    {KEY_SET_VALUE, "KEY_SET_VALUE"},
    {KEY_CREATE_SUB_KEY, "KEY_CREATE_SUB_KEY"},
    {KEY_ENUMERATE_SUB_KEYS, "KEY_ENUMERATE_SUB_KEYS"},
    {KEY_NOTIFY, "KEY_NOTIFY"},
    {READ_CONTROL, "READ_CONTROL"},
}};

// Combined sets, kept apart from the single rights because they match as a whole and not bit by
// bit.
constexpr std::array<win32::FlagName, 3> kAccessSetNames{{
    {KEY_ALL_ACCESS, "KEY_ALL_ACCESS"},
    {KEY_READ, "KEY_READ"},
    {KEY_WRITE, "KEY_WRITE"},
}};

constexpr std::array<win32::FlagName, 6> kStatusNames{{
    {static_cast<std::uint32_t>(ERROR_SUCCESS), "ERROR_SUCCESS"},
    {static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND), "ERROR_FILE_NOT_FOUND"},
    {static_cast<std::uint32_t>(ERROR_ACCESS_DENIED), "ERROR_ACCESS_DENIED"},
    {static_cast<std::uint32_t>(ERROR_INVALID_HANDLE), "ERROR_INVALID_HANDLE"},
    {static_cast<std::uint32_t>(ERROR_INVALID_PARAMETER), "ERROR_INVALID_PARAMETER"},
    {static_cast<std::uint32_t>(ERROR_MORE_DATA), "ERROR_MORE_DATA"},
}};

// "KEY_READ", or the single rights ("KEY_QUERY_VALUE|KEY_SET_VALUE").
std::string AccessText(REGSAM access) {
    // Only an exact match gets a set's name: KEY_READ alone gives "KEY_READ", but KEY_READ with
    // KEY_SET_VALUE added equals no set and is spelled out right by right.
    for (const win32::FlagName& set : kAccessSetNames) {
        if (set.flag == access) {
            return set.name;
        }
    }
    return win32::FlagsText(access, kAccessRightNames);
}

std::string StatusText(LSTATUS status) { return win32::NameText(status, kStatusNames); }

// The predefined root gets its name, as its handle value would tell a reader of the journal
// little.
std::string KeyText(HKEY key) {
    return key == HKEY_CURRENT_USER ? "HKEY_CURRENT_USER" : win32::HandleText(key);
}

// Adds the new handle in brackets when there is one, and ", created" when the call made the key. A
// key that was created but then refused shows the bare status, since no handle came of it.
std::string OpeningResult(const win32::RegistryTree::Opening& opening) {
    std::string text = StatusText(opening.result);
    if (opening.key != nullptr) {
        text += " (" + KeyText(opening.key) + (opening.created ? ", created)" : ")");
    }
    return text;
}

LSTATUS Open(const char* function, HKEY key, LPCWSTR subKey, REGSAM desired, PHKEY result, bool create,
             LPDWORD disposition) {
    // Refused before the tree is touched, so a create call without a place for the handle makes no
    // key. The journal shows this by a fourth argument, "null".
    if (result == nullptr) {
        win32::Journal::instance().record(
            function, win32::Arguments(KeyText(key), win32::QuotedText(subKey), AccessText(desired), "null"),
            StatusText(ERROR_INVALID_PARAMETER));
        return ERROR_INVALID_PARAMETER;
    }
    const win32::RegistryTree::Opening opening =
        win32::RegistryTree::instance().open(key, subKey, desired, create);
    win32::Journal::instance().record(
        function, win32::Arguments(KeyText(key), win32::QuotedText(subKey), AccessText(desired)),
        OpeningResult(opening));
    *result = opening.key;
    // The disposition is written on success alone, so after a failure the caller's variable keeps
    // its old value. The handle above is written in both cases.
    if (disposition != nullptr && opening.result == ERROR_SUCCESS) {
        *disposition = opening.created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    return opening.result;
}

}  // namespace

// Passes false for creation, so a missing key is reported as ERROR_FILE_NOT_FOUND.
extern "C" LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD /*options*/, REGSAM desired, PHKEY result) {
    return Open("RegOpenKeyExW", key, subKey, desired, result, false, nullptr);
}

extern "C" LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD /*reserved*/, LPWSTR /*keyClass*/,
                                   DWORD /*options*/, REGSAM desired, LPSECURITY_ATTRIBUTES /*security*/,
                                   PHKEY result, LPDWORD disposition) {
    return Open("RegCreateKeyExW", key, subKey, desired, result, true, disposition);
}

// The journal gets the name and the status but not the data. A call that just asks for the size
// therefore looks the same there as one that reads the value.
extern "C" LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD /*reserved*/, LPDWORD type,
                                    LPBYTE data, LPDWORD dataSize) {
    const LSTATUS status = win32::RegistryTree::instance().query(key, valueName, type, data, dataSize);
    win32::Journal::instance().record(
        "RegQueryValueExW", win32::Arguments(KeyText(key), win32::QuotedText(valueName)), StatusText(status));
    return status;
}

// Type and size go into the journal, the bytes do not.
extern "C" LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD /*reserved*/, DWORD type,
                                  const BYTE* data, DWORD dataSize) {
    const LSTATUS status = win32::RegistryTree::instance().set(key, valueName, type, data, dataSize);
    win32::Journal::instance().record(
        "RegSetValueExW", win32::Arguments(KeyText(key), win32::QuotedText(valueName), type, dataSize),
        StatusText(status));
    return status;
}

// Any nonzero BOOL counts as true here; the comparisons with FALSE normalise it for the tree and
// for the journal alike.
extern "C" LSTATUS RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE event,
                                           BOOL asynchronous) {
    const LSTATUS status = win32::RegistryTree::instance().notify(key, watchSubtree != FALSE, filter, event,
                                                                  asynchronous != FALSE);
    win32::Journal::instance().record(
        "RegNotifyChangeKeyValue",
        win32::Arguments(KeyText(key), win32::BoolText(watchSubtree != FALSE), win32::HexText(filter),
                         win32::HandleText(event), win32::BoolText(asynchronous != FALSE)),
        StatusText(status));
    return status;
}

extern "C" LSTATUS RegCloseKey(HKEY key) {
    const LSTATUS status = win32::RegistryTree::instance().close(key);
    win32::Journal::instance().record("RegCloseKey", KeyText(key), StatusText(status));
    return status;
}
