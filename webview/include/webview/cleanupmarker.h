#pragma once
// The clean-up marker of the web view's user data: an empty file "cleanup.dat" in the
// user-data folder, which the next initialisation of a web view finds and then deletes
// the whole folder.

#include <string>

namespace zwv {

// The longest path (terminator included) the marker's path may take.
inline constexpr std::size_t kMaxMarkerPath = 260;

// The folder with its trailing separators removed and one added, then "cleanup.dat"; the
// empty text when the folder is empty or not absolute, or when the path would not fit
// kMaxMarkerPath with its terminator.
std::wstring CleanupMarkerPath(const std::wstring& folder);

// Creates the marker (or empties it) in the folder, replacing a marker that is a symbolic
// link rather than emptying what it names; nothing when CleanupMarkerPath gives
// no path. Whether the marker was written.
bool MarkUserDataForCleanup(const std::wstring& folder);

}  // namespace zwv
