/*
 * Builds one definition file path per folder, keeping the folders' order and not checking that the
 * files exist.
 */
#include "lifecycle/listeners/emoticondefinitionfiles.h"

std::string JoinFolderAndName(const std::string& folder, const std::string& name) {
    // The empty test comes first because back() on an empty string is undefined.
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') {
        return folder + name;
    }
    return folder + "\\" + name;
}

std::vector<std::string> EmoticonDefinitionFiles(const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        files.push_back(JoinFolderAndName(folder, kEmoticonDefinitionFile));
    }
    return files;
}
