/*
 * Chooses the temporary folder that get() reports: the one given through set() while there is one,
 * otherwise a folder of the process's own. Paths are returned with a separator at the end.
 */
#include "tempfolder.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "plekcoreutils/stringutils.h"
#include "quelvoutils/fileutilssim.h"

namespace quelvoutils {

namespace {

std::string SystemTemporaryFolder() {
    const char* given = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return given != nullptr && given[0] != '\0' ? given : "/tmp";
}

}  // namespace

TempFolder& TempFolder::instance() {
    static TempFolder folder;
    return folder;
}

TempFolder::~TempFolder() {
    if (!m_own.empty()) {
        // rmdir removes only an empty folder, so files left inside keep it in place.
        rmdir(m_own.c_str());
    }
}

std::wstring TempFolder::get() {
    const std::lock_guard lock(m_lock);
    if (!m_given.empty()) {
        return m_given;
    }
    if (m_own.empty()) {
        // mkdtemp makes the folder with the rights of its owner alone.
        std::string pattern = SystemTemporaryFolder() + "/quelvo-user-XXXXXX";
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer that
        // ends with a zero.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) {
            // m_own stays empty, so the next call tries again.
            return {};
        }
        m_own = name.data();
    }
    return PlekCoreUtils::toWideString(m_own + "/");
}

// An empty path takes back the given folder, and get() returns to the process's own.
void TempFolder::set(std::wstring path) {
    if (!path.empty() && path.back() != L'/') {
        path += L'/';
    }
    const std::lock_guard lock(m_lock);
    m_given = std::move(path);
}

}  // namespace quelvoutils

namespace quelvoutils::sim {

void setUserTempDirectory(std::wstring path) { TempFolder::instance().set(std::move(path)); }

}  // namespace quelvoutils::sim
