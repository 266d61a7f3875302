#include "webview/cleanupmarker.h"

#include <fstream>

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
    std::wstring path = folder;
    while (!path.empty() && IsSeparator(path.back())) {
        path.pop_back();
    }
    path += kSeparator;
    path += kMarkerName;
    return path.size() < kMaxMarkerPath ? path : std::wstring();
}

bool MarkUserDataForCleanup(const std::wstring& folder) {
    const std::wstring path = CleanupMarkerPath(folder);
    if (path.empty()) {
        return false;
    }
    std::ofstream marker(PlekCoreUtils::toString(path), std::ios::binary | std::ios::trunc);
    return marker.is_open();
}

}  // namespace zwv
