/*
 * Reads, writes and deletes registry values and keys for callers that want plain texts and simple
 * results. Each read or write opens the key for that one call through OpenedKey, whose destructor
 * closes it on every return path. A read that fails for whatever reason gives the empty text, so a
 * caller cannot tell a missing value from an empty one.
 */
#include "quelvoutils/registryutils.h"

#include <vector>

#include "win32/registrydelete.h"

namespace quelvoutils {
namespace {

// An opened key, closed when it goes.
class OpenedKey {
public:
    OpenedKey() = default;
    ~OpenedKey() {
        if (m_key != nullptr) {
            RegCloseKey(m_key);
        }
    }
    // A copy would close the same handle a second time.
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    // Meant for one open per object: a second open would overwrite the first handle without
    // closing it.
    PHKEY out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// Asks for the type and size first, then for the data. A two-character text stored without its
// terminator gets a buffer of three characters, the last one zero.
std::wstring ReadText(HKEY key, const std::wstring& valueName) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key, valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    // One character more than the value holds, so that a text stored without its
    // terminator still ends.
    std::vector<wchar_t> text((size + sizeof(wchar_t) - 1) / sizeof(wchar_t) + 1, L'\0');
    // Still the size in bytes from the first call: if the value has grown since, the second call
    // fails and the result is empty.
    DWORD capacity = size;
    if (RegQueryValueExW(key, valueName.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(text.data()),
                         &capacity) != ERROR_SUCCESS) {
        return {};
    }
    // Stops at the first zero character, which drops the stored terminator.
    return std::wstring(text.data());
}

}  // namespace

std::wstring RegistryUtils::readRegistryKeyStringValue(HKEY root, const std::wstring& subKey,
                                                       const std::wstring& valueName, REGSAM access) {
    OpenedKey key;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, access, key.out()) != ERROR_SUCCESS) {
        return {};
    }
    return ReadText(key.get(), valueName);
}

// Creates the key when it does not exist yet; `access` must include the right to set values.
bool RegistryUtils::setRegistryKeyStringValue(HKEY root, const std::wstring& subKey,
                                              const std::wstring& valueName, const std::wstring& value,
                                              REGSAM access) {
    OpenedKey key;
    if (RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, access, nullptr, key.out(), nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    // The size counts bytes and includes the terminator, so "ab" is stored as three characters.
    const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key.get(), valueName.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()), size) == ERROR_SUCCESS;
}

// Deletes the key with everything below it. An empty name is refused, as it would point at the
// root itself.
LSTATUS RegistryUtils::RegDelnode(HKEY root, const std::wstring& subKey) {
    if (subKey.empty()) {
        return ERROR_INVALID_PARAMETER;
    }
    return RegDeleteTreeW(root, subKey.c_str());
}

}  // namespace quelvoutils
