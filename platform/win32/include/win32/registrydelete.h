#pragma once
// Deleting keys of the registry (win32/registry.h) with all that they hold.

#include "win32/registry.h"

// The right to delete a key (part of KEY_ALL_ACCESS).
inline constexpr REGSAM DELETE = 0x00010000;

extern "C" {
// Deletes the sub-key `subKey` of an open key (or of HKEY_CURRENT_USER) with all its
// sub-keys and values; with a null or empty `subKey`, the sub-keys and values of the key
// itself (the key stays). The handle must allow KEY_QUERY_VALUE and
// KEY_ENUMERATE_SUB_KEYS (KEY_READ does), and every key to be deleted must grant DELETE,
// or nothing is deleted and the answer is ERROR_ACCESS_DENIED. ERROR_FILE_NOT_FOUND for
// a sub-key that does not exist, ERROR_INVALID_HANDLE for a key that is not open.
// Handles still open on a deleted key can only be closed: every other call with them
// answers ERROR_INVALID_HANDLE (the original answers ERROR_KEY_DELETED).
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey);
}
