/*
 * Answers each directory request by asking the shared UserFolders instance for one folder kind.
 * Nothing is cached here, so a caller gets what that instance returns at the time of the call. The
 * avatar identifier is a fixed string.
 */
#include "quelvoutils/fileutils.h"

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

}  // namespace quelvoutils
