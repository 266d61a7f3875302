#include "quelvoutils/fileutils.h"

#include <sys/stat.h>
#include <unistd.h>

#include "tempfolder.h"
#include "userfolders.h"

namespace quelvoutils {

std::string FileUtils::getLogDirectory() { return UserFolders::instance().get(sim::UserFolder::Log); }

std::string FileUtils::getUserLocalAppDir() {
    return UserFolders::instance().get(sim::UserFolder::LocalAppData);
}

std::string FileUtils::getUserRoamingDir() {
    return UserFolders::instance().get(sim::UserFolder::RoamingAppData);
}

std::string FileUtils::getDiagnosticsDirectory() {
    return UserFolders::instance().get(sim::UserFolder::Diagnostics);
}

std::string FileUtils::getEdgeCacheDirectory() {
    return UserFolders::instance().get(sim::UserFolder::EdgeCache);
}

std::string FileUtils::getLargeAvatar128Identifier() { return "avatar-128"; }

std::wstring FileUtils::getUserTempDirectory() { return TempFolder::instance().get(); }

bool FileUtils::fileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

long long FileUtils::fileSize(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return -1;
    }
    return static_cast<long long>(status.st_size);
}

bool FileUtils::removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

}  // namespace quelvoutils
