/*
 * Answers path questions from the shared Directories object, read afresh on each call.
 */
#include "plekcoreutils/fileutils.h"

#include <filesystem>
#include <system_error>

#include "directories.h"
#include "plekcoreutils/sim.h"

namespace PlekCoreUtils::FileUtils {

std::string getBootstrapDirectory() { return Directories::instance().bootstrap(); }

std::string getBootstrapFilePath() {
    std::string path = getBootstrapDirectory();
    if (path.empty()) {
        return path;
    }
    // Adds the separator only where it is missing: "/a" and "/a/" both give
    // "/a/bootstrap.properties".
    if (path.back() != FileSeparator[0]) {
        path += FileSeparator;
    }
    path += sim::BootstrapFileName;
    return path;
}

std::string getConfigDirectory() { return Directories::instance().config(); }

bool fileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace PlekCoreUtils::FileUtils
