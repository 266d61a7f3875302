/*
 * Works out where the clean-up marker of a user data folder lies and creates it there. An empty
 * path means that the folder was refused, and nothing is then written.
 */
#include "webview/cleanupmarker.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "plekcoreutils/stringutils.h"

namespace zwv {

namespace {

constexpr wchar_t kMarkerName[] = L"cleanup.dat";
constexpr wchar_t kSeparator = L'/';

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

}  // namespace

std::wstring CleanupMarkerPath(const std::wstring& folder) {
    if (folder.empty() || !IsSeparator(folder.front())) {
        return {};
    }
    // Trailing separators go first, so "/data/user//" gives "/data/user/cleanup.dat" and "/" gives
    // "/cleanup.dat".
    std::wstring path = folder;
    while (!path.empty() && IsSeparator(path.back())) {
        path.pop_back();
    }
    path += kSeparator;
    path += kMarkerName;
    // The length must stay below the limit, which leaves room for a terminator in a buffer of that
    // size.
    return path.size() < kMaxMarkerPath ? path : std::wstring();
}

bool MarkUserDataForCleanup(const std::wstring& folder) {
    const std::wstring path = CleanupMarkerPath(folder);
    if (path.empty()) {
        return false;
    }
    // A marker that is a symbolic link is replaced, so that no file it names is emptied.
    const std::filesystem::path file(PlekCoreUtils::toString(path));
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
        std::filesystem::remove(file, error);
    }
    std::ofstream marker(file, std::ios::binary | std::ios::trunc);
    return marker.is_open();
}

}  // namespace zwv
