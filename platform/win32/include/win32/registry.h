#pragma once
// The registry: the current user's tree (HKEY_CURRENT_USER), held in memory. A key has
// sub-keys and values; names of both are compared without regard to the case of the
// ASCII letters, and a key's path is its names joined by backslashes. The value with
// the empty (or null) name is the key's default value. Values are texts (REG_SZ: the
// bytes of a wide text with its terminator, as the caller gives them) or binary data
// (REG_BINARY).
//
// A key is opened with the access the caller asks for, and that access is checked:
// reading a value needs KEY_QUERY_VALUE, writing one KEY_SET_VALUE, creating a sub-key
// below an opened key KEY_CREATE_SUB_KEY. Every call is recorded in the journal with
// the access asked for; none records the data of a value. Any thread may call.
//
// A change notification (RegNotifyChangeKeyValue) is one-shot: the first change of the
// kinds asked for, in the key or (with the sub-tree flag) below it, signals the event
// and ends the request; closing the key ends it without a signal.

#include "win32/types.h"

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;
using LPBYTE = BYTE*;
struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// The root of the current user's tree, a predefined key that is always open.
inline HKEY const HKEY_CURRENT_USER =
    reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(0x80000001))));

// Access rights of a key.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM READ_CONTROL = 0x00020000;
inline constexpr REGSAM KEY_READ =
    READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;               // 0x20019
inline constexpr REGSAM KEY_WRITE = READ_CONTROL | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;  // 0x20006
inline constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;  // every right of a key, deleting it included

// Value types. Texts and binary data are kept.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;

// What a change notification watches.
inline constexpr DWORD REG_NOTIFY_CHANGE_NAME = 0x1;        // a sub-key made or removed
inline constexpr DWORD REG_NOTIFY_CHANGE_ATTRIBUTES = 0x2;  // a key's attributes
inline constexpr DWORD REG_NOTIFY_CHANGE_LAST_SET = 0x4;    // a value set or removed
inline constexpr DWORD REG_NOTIFY_CHANGE_SECURITY = 0x8;    // a key's security

// What RegCreateKeyExW did.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Results.
inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;

extern "C" {
// Opens the sub-key `subKey` (null or empty: the key itself) of an open key or of
// HKEY_CURRENT_USER with the access `desired`. ERROR_FILE_NOT_FOUND when it does not
// exist, ERROR_ACCESS_DENIED when the key does not grant that access (a simulation
// control limits what a key grants), ERROR_INVALID_HANDLE for a key that is not open.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result);

// Opens the sub-key like RegOpenKeyExW, creating it and every missing key above it
// first. `disposition` (may be null) tells whether it was created. The class, options
// and security attributes are ignored.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                        REGSAM desired, LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);

// Reads the value `valueName` (null or empty: the default value). With `data` null,
// `*dataSize` receives the size in bytes; with a buffer too small for the value,
// ERROR_MORE_DATA and the size needed. ERROR_FILE_NOT_FOUND when the value is not set.
// `type` (may be null) receives REG_SZ.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize);

// Sets the value `valueName` (null or empty: the default value) to `dataSize` bytes of
// text (REG_SZ) or binary data (REG_BINARY). Any other type is refused with
// ERROR_INVALID_PARAMETER.
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize);

// Closes an opened key, ending its change notifications without a signal;
// ERROR_INVALID_HANDLE for a key that is not open. Closing HKEY_CURRENT_USER does
// nothing.
LSTATUS RegCloseKey(HKEY key);

// Asks for one signal of `event` at the next change of the kinds in `filter`
// (REG_NOTIFY_CHANGE_...) in the key, or anywhere below it with `watchSubtree`. The key
// must be opened with KEY_NOTIFY (else ERROR_ACCESS_DENIED). Only asynchronous requests
// with an event are taken; anything else is refused with ERROR_INVALID_PARAMETER.
LSTATUS RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, HANDLE event, BOOL asynchronous);
}
