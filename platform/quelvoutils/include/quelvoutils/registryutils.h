#pragma once
// Texts in the registry (win32/registry.h). Each call opens the key with the access
// the caller passes, reads or writes one text value, and closes the key again.

#include <string>

#include "win32/registry.h"

namespace quelvoutils {

class RegistryUtils {
public:
    RegistryUtils() = delete;

    // The text of the value `valueName` (empty: the key's default value) of the key
    // `subKey` below `root`, opened with `access` (KEY_READ is enough to read). The
    // empty text when the key or the value does not exist, the key cannot be opened or
    // read with that access, or the value is no text.
    static std::wstring readRegistryKeyStringValue(HKEY root, const std::wstring& subKey,
                                                   const std::wstring& valueName, REGSAM access);

    // Writes `value` as the text of the value `valueName` (empty: the default value),
    // creating the key `subKey` below `root` when it is missing; the key is opened with
    // `access`, which must include KEY_SET_VALUE (KEY_WRITE does). False when the key
    // cannot be created or opened with that access, or the value cannot be written.
    static bool setRegistryKeyStringValue(HKEY root, const std::wstring& subKey,
                                          const std::wstring& valueName, const std::wstring& value,
                                          REGSAM access);

    // Deletes the key `subKey` below `root` with all its sub-keys and values
    // (RegDeleteTreeW): ERROR_SUCCESS, ERROR_FILE_NOT_FOUND when there is no such key,
    // ERROR_ACCESS_DENIED when a key refuses to be deleted (then nothing is deleted).
    // An empty `subKey` is refused with ERROR_INVALID_PARAMETER, so that a caller never
    // empties the whole root by mistake.
    static LSTATUS RegDelnode(HKEY root, const std::wstring& subKey);
};

}  // namespace quelvoutils
