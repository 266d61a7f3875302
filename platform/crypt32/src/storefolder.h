#pragma once
// The current user's stores on disk: one folder per store under the store folder, one
// file "<number>.cer" of DER bytes per stored copy. Only folders of the user's own that
// nobody else may enter are used, and no symbolic link is followed.

#include <optional>
#include <string>
#include <vector>

#include "state.h"

namespace crypt32::detail {

// Whether the path is a folder (not a link to one) of the current user's own, closed
// to group and others.
bool IsPrivateFolder(const std::string& path);

// The folder of the store under `root`, made (mode 0700) when missing; nothing when the
// name is not letters and digits, or either folder is not private.
std::optional<std::string> StoreFolderOf(const std::string& root, const std::wstring& storeName);

// The copies in the folder, in stored order; certificates only (other files and files
// over 64 KiB are passed over).
std::vector<StoredCopy> ReadCopies(const std::string& folder);

// Writes a new copy after the last one (mode 0600); false when it cannot be written.
bool WriteCopy(const std::string& folder, const std::vector<BYTE>& der);

// Removes the copy's file; false when it cannot.
bool RemoveCopy(const std::string& folder, std::uint64_t number);

}  // namespace crypt32::detail
