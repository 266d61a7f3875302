/*
 * Deletes a user data folder that carries the clean-up marker, before a browser uses it. The
 * folder is checked first, then the marker is looked for, and only then is the shell asked to
 * delete.
 */
#include "userdatacleanup.h"

#include <array>
#include <string>

#include "check.h"
#include "webview/cleanupmarker.h"
#include "win32/debugapi.h"
#include "win32/shellfileoperation.h"

namespace zwv {

namespace {

constexpr FILEOP_FLAGS kQuietDelete = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;

// An empty text counts as a root too, as do "/" and "//".
bool IsRoot(const std::wstring& folder) { return folder.find_first_not_of(L"/\\") == std::wstring::npos; }

// The folder in a zero-filled buffer of kMaxMarkerPath characters, so that it ends with
// two terminators, without its trailing separator.
using FolderList = std::array<wchar_t, kMaxMarkerPath>;

FolderList FolderListOf(const std::wstring& folder) {
    FolderList list{};
    // Copying at most the size less two keeps the last two zeros, which end the list that the
    // shell reads.
    folder.copy(list.data(), list.size() - 2);
    PathRemoveBackslashW(list.data());
    return list;
}

}  // namespace

bool IsDeletableUserDataFolder(const std::wstring& folder) {
    return !CleanupMarkerPath(folder).empty() && !IsRoot(folder);
}

void CleanUpUserData(const std::wstring& folder) {
    if (!IsDeletableUserDataFolder(folder)) {
        CheckFailed("IsDeletableUserDataFolder(cfg->userDataFolder)");
        return;
    }
    const std::wstring marker = CleanupMarkerPath(folder);
    // Mode 0 asks only whether the marker exists; without one the folder is kept.
    if (_waccess_s(marker.c_str(), 0) != 0) {
        return;
    }
    const FolderList from = FolderListOf(folder);
    SHFILEOPSTRUCTW operation;
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.data();
    operation.pTo = L"";
    // The flags suppress prompts, progress and error windows, so the result code is the only sign
    // of failure.
    operation.fFlags = kQuietDelete;
    operation.lpszProgressTitle = L"";
    if (SHFileOperationW(&operation) != 0) {
        OutputDebugStringA("failed to call SHFileOperation, CHECK failure: 0 == ret\n");
    }
}

}  // namespace zwv
