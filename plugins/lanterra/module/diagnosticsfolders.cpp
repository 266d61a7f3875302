#include "module/diagnosticsfolders.h"

#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/fileutils.h"

namespace {

// The utilities' folders end with a separator: the name is appended as it is.
DiagnosticsFolder Folder(const std::string& folder, const wchar_t* name) {
    return {PlekCoreUtils::toWideString(folder), name};
}

}  // namespace

// The folders are made in place, in order: a list that a vector copies from would copy
// every text.
std::array<DiagnosticsFolder, 5> DiagnosticsFolders() {
    using quelvoutils::FileUtils;
    return {{
        Folder(FileUtils::getLogDirectory() + "OstrevanCpp", L"OstrevanCpp"),
        Folder(FileUtils::getUserLocalAppDir() + "OstrevanCpp", L"OstrevanCpp/Performance"),
        Folder(FileUtils::getUserRoamingDir() + "OstrevanCPP", L"OstrevanCppRoaming"),
        Folder(PlekCoreUtils::FileUtils::getBootstrapDirectory(), L"Bootstrap"),
        Folder(FileUtils::getDiagnosticsDirectory(), L"Diagnostics"),
    }};
}

DiagnosticsFolder MessagingLogFolder() {
    return Folder(quelvoutils::FileUtils::getLogDirectory() + "Brisel", L"Brisel");
}
