/*
 * Stores one path for each kind of user folder, under a lock, and starts out with the defaults.
 */
#include "userfolders.h"

#include <cstddef>
#include <utility>

namespace quelvoutils {
namespace {

// The result is used as an array index unchecked, so the folder must be below UserFolderCount.
std::size_t Index(sim::UserFolder folder) { return static_cast<std::size_t>(folder); }

}  // namespace

UserFolders& UserFolders::instance() {
    static UserFolders folders;
    return folders;
}

UserFolders::UserFolders() { reset(); }

std::string UserFolders::get(sim::UserFolder folder) const {
    std::lock_guard lock(m_lock);
    return m_folders[Index(folder)];
}

void UserFolders::set(sim::UserFolder folder, std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    std::lock_guard lock(m_lock);
    m_folders[Index(folder)] = std::move(path);
}

void UserFolders::reset() {
    // Takes no lock here because set() locks the same non-recursive mutex for each folder.
    for (std::size_t i = 0; i < sim::UserFolderCount; ++i) {
        const auto folder = static_cast<sim::UserFolder>(i);
        set(folder, std::string(sim::DefaultUserFolder(folder)));
    }
}

}  // namespace quelvoutils
