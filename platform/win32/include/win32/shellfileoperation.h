#pragma once
// The shell's file operations and path helpers, as far as deleting a folder needs them.
// Paths use "/" as their separator, as the file system here does.

#include "win32/types.h"

inline constexpr UINT FO_MOVE = 0x1;
inline constexpr UINT FO_COPY = 0x2;
inline constexpr UINT FO_DELETE = 0x3;
inline constexpr UINT FO_RENAME = 0x4;

using FILEOP_FLAGS = WORD;
inline constexpr FILEOP_FLAGS FOF_SILENT = 0x0004;
inline constexpr FILEOP_FLAGS FOF_NOCONFIRMATION = 0x0010;
inline constexpr FILEOP_FLAGS FOF_ALLOWUNDO = 0x0040;
inline constexpr FILEOP_FLAGS FOF_NOCONFIRMMKDIR = 0x0200;
inline constexpr FILEOP_FLAGS FOF_NOERRORUI = 0x0400;

struct SHFILEOPSTRUCTW {
    HWND hwnd = nullptr;
    UINT wFunc = 0;
    // One or more paths, each ended by a null character, the list by a second one.
    LPCWSTR pFrom = nullptr;
    LPCWSTR pTo = nullptr;
    FILEOP_FLAGS fFlags = 0;
    BOOL fAnyOperationsAborted = FALSE;
    LPVOID hNameMappings = nullptr;
    LPCWSTR lpszProgressTitle = nullptr;
};

// The results of SHFileOperationW other than 0 (done).
inline constexpr int DE_FILE_NOT_FOUND = 0x2;
inline constexpr int DE_ACCESS_DENIED = 0x5;
inline constexpr int DE_INVALID_PARAMETER = 0x57;

extern "C" {
// FO_DELETE deletes each path of pFrom with everything below it: a symbolic link is
// removed itself, never followed; nothing is put aside for an undo and nothing asks the
// user. 0 when every path is gone; DE_FILE_NOT_FOUND when a path does not exist,
// DE_ACCESS_DENIED when the file system refuses or the path is relative or a root (the
// desktop never deletes a whole drive), DE_INVALID_PARAMETER for another operation or a
// null record or list. Recorded.
int SHFileOperationW(SHFILEOPSTRUCTW* operation);

// Removes one separator ("/" or "\") from the end of the path, unless the path is that
// separator alone (a root). Answers the position of the terminator that replaced it, or
// of the path's last character when it ended in none; null for a null path.
LPWSTR PathRemoveBackslashW(LPWSTR path);

// 0 when the path exists and allows the access that `mode` names (0 existence, 2 write,
// 4 read, 6 both); else the C library's error number (ENOENT, EACCES, EINVAL for a null
// path or another mode).
int _waccess_s(const wchar_t* path, int mode);
}
