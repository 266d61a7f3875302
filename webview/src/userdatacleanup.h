#pragma once
// The clean-up of a web view's user data before its initialisation: when the folder
// holds the clean-up marker (webview/cleanupmarker.h), the whole folder goes, marker
// included. Only the folder named is ever deleted: an empty, relative or root folder, or
// one too long for the marker's path, is refused with a check line; a symbolic link is
// removed itself, never followed.

#include <string>

namespace zwv {

// Whether the folder may be deleted: absolute, not a root, and short enough for the
// marker's path.
bool IsDeletableUserDataFolder(const std::wstring& folder);

// Deletes the folder when it holds the marker. A failed deletion writes its check line;
// the caller goes on either way.
void CleanUpUserData(const std::wstring& folder);

}  // namespace zwv
