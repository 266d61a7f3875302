#pragma once
// Version information of files: the fixed part of a file's version resource, read in
// three steps (the size of the block, the block, the value in it). Only the fixed part
// (the sub-block "\") is kept; string tables and translations are not simulated. A
// simulation control gives the host's executable its block (win32/versionsim.h).

#include "win32/types.h"

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;

// The fixed part of a version resource. The product version's four parts are the high
// and the low word of dwProductVersionMS, then of dwProductVersionLS.
struct VS_FIXEDFILEINFO {
    DWORD dwSignature = VS_FFI_SIGNATURE;
    DWORD dwStrucVersion = 0x00010000;
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    DWORD dwFileFlagsMask = 0;
    DWORD dwFileFlags = 0;
    DWORD dwFileOS = 0;
    DWORD dwFileType = 0;
    DWORD dwFileSubtype = 0;
    DWORD dwFileDateMS = 0;
    DWORD dwFileDateLS = 0;
};

extern "C" {
// The size in bytes of the file's version block; 0 when the file has none. `handle`,
// when given, is set to 0.
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle);
// Copies the file's version block into `data`, which holds `length` bytes; FALSE when
// the file has none or the buffer is smaller than the block.
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD handle, DWORD length, LPVOID data);
// A value of a block that GetFileVersionInfoW copied: for the sub-block "\" a pointer,
// into the block, to its VS_FIXEDFILEINFO, and its size. FALSE for any other sub-block
// and for a block that is none.
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* value, UINT* length);
}
