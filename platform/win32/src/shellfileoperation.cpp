/*
 * Carries out shell file deletion and path helpers on the POSIX file system, turning wide paths
 * into UTF-8 first. Only FO_DELETE is performed; any other operation is answered with
 * DE_INVALID_PARAMETER before a file is touched, and the journal gets an entry either way.
 */
#include "win32/shellfileoperation.h"

#include <unistd.h>

#include <cerrno>
#include <cwchar>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "format.h"
#include "journal.h"

namespace {

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// The list is a run of terminated texts closed by an empty one: "a\0b\0\0" gives a and b. Without
// the second terminator the loop would read past the buffer.
std::vector<std::wstring> PathList(LPCWSTR list) {
    std::vector<std::wstring> paths;
    for (LPCWSTR path = list; *path != L'\0'; path += std::wcslen(path) + 1) {
        paths.emplace_back(path);
    }
    return paths;
}

int DeletePath(const std::wstring& text) {
    const std::filesystem::path path(win32::Utf8(text));
    // Refuses relative paths, which would depend on the working directory, and the root itself:
    // "/" is absolute but has an empty relative part.
    if (!path.is_absolute() || path.relative_path().empty()) {
        return DE_ACCESS_DENIED;
    }
    std::error_code error;
    // Looks at the link itself and not its target, so a dangling link still counts as existing and
    // can be deleted.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return DE_FILE_NOT_FOUND;
    }
    std::filesystem::remove_all(path, error);
    return error ? DE_ACCESS_DENIED : 0;
}

int DeletePaths(const SHFILEOPSTRUCTW& operation) {
    int result = 0;
    for (const std::wstring& path : PathList(operation.pFrom)) {
        const int deleted = DeletePath(path);
        // Keeps the first failure but goes on with the remaining paths: results 0,
        // DE_FILE_NOT_FOUND, 0 give DE_FILE_NOT_FOUND, with the third path deleted.
        result = result == 0 ? deleted : result;
    }
    return result;
}

}  // namespace

extern "C" {

int SHFileOperationW(SHFILEOPSTRUCTW* operation) {
    const bool valid = operation != nullptr && operation->wFunc == FO_DELETE && operation->pFrom != nullptr;
    const int result = valid ? DeletePaths(*operation) : DE_INVALID_PARAMETER;
    win32::Journal::instance().record(
        "SHFileOperationW",
        operation == nullptr
            ? std::string("null")
            : win32::Arguments(
                  operation->wFunc == FO_DELETE ? std::string("FO_DELETE") : std::to_string(operation->wFunc),
                  win32::QuotedText(operation->pFrom), win32::HexText(operation->fFlags)),
        std::to_string(result));
    return result;
}

LPWSTR PathRemoveBackslashW(LPWSTR path) {
    if (path == nullptr) {
        return nullptr;
    }
    const std::size_t length = std::wcslen(path);
    if (length == 0) {
        return path;
    }
    // Removes one separator at most and leaves a path that is a single separator alone. For "ab\"
    // the result points at the new terminator, for "ab" at the b.
    if (length > 1 && IsSeparator(path[length - 1])) {
        path[length - 1] = L'\0';
        return path + length - 1;
    }
    return path + length - 1;
}

int _waccess_s(const wchar_t* path, int mode) {
    if (path == nullptr || (mode != 0 && mode != 2 && mode != 4 && mode != 6)) {
        return EINVAL;
    }
    // Mode 2 asks for writing, 4 for reading and 6 for both; mode 0 leaves no bits and becomes the
    // bare existence test F_OK.
    const int wanted = (mode & 2 ? W_OK : 0) | (mode & 4 ? R_OK : 0);
    return access(win32::Utf8(path).c_str(), wanted == 0 ? F_OK : wanted) == 0 ? 0 : errno;
}

}  // extern "C"
