/*
 * Gives the simulated client a local configuration by copying a chosen file into a temporary
 * directory and pointing the configuration directory there. The directory is made at first use and
 * kept, so later files overwrite the copy. A filled m_directory marks it as made, and the
 * destructor then deletes it and resets the setting.
 */
#include "localconfigcommands.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/sim.h"

LocalConfigCommands::~LocalConfigCommands() {
    if (m_directory.empty()) {
        return;
    }
    std::error_code ignored;
    // The error_code form reports a failed deletion without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(m_directory, ignored);
    PlekCoreUtils::sim::setConfigDirectory({});
}

std::string LocalConfigCommands::localConfig(const std::string& path, std::ostream& out) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return "localconfig: " + path + " is no readable regular file";
    }
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error || bytes > MaxFileBytes) {
        return "localconfig: " + path + " is larger than " + std::to_string(MaxFileBytes) + " bytes";
    }
    if (m_directory.empty() && !makeDirectory()) {
        return "localconfig: the configuration directory could not be made";
    }
    const std::string target = m_directory + PlekCoreUtils::FileUtils::FileSeparator + FileName;
    std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        return "localconfig: cannot copy " + path + " (" + error.message() + ")";
    }
    out << "local configuration " << target << ": " << bytes
        << " bytes, read when the network check is made\n";
    return {};
}

bool LocalConfigCommands::makeDirectory() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return false;
    }
    std::string pattern = (base / "quelvo-sim-config-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs this writable string and not a constant.
    if (mkdtemp(pattern.data()) == nullptr) {  // mode 0700
        return false;
    }
    // Set only after success, so a failed attempt leaves it empty and the next command tries
    // again.
    m_directory = pattern;
    PlekCoreUtils::sim::setConfigDirectory(m_directory);
    return true;
}
