#pragma once
// Simulation controls of the client's own folders and the user's custom emoticons
// (quelvoutils/fileutils.h). Nothing on disk is read or written: the folders are a
// simulated tree. Used by tests and the simulated client, never by the plug-in.
// quelvoutils::sim::reset() brings back the start.

#include <string>
#include <vector>

namespace quelvoutils::sim {

// At the start: the installation folder "C:\Program Files\Korvath\Korvath Quelvo\" and
// the custom-emoticons folder "C:\Users\sim\AppData\Roaming\Korvath\Korvath Quelvo\CustomEmoticons\",
// which does not exist and has no sub-folders.
void setInstallationFolder(std::string path);
void setCustomEmoticonsFolder(std::string path);
// The custom-emoticons folder gains a sub-folder (the path as getSubDirectories gives it),
// and exists from now on.
void addCustomEmoticonsSubfolder(std::string path);
bool customEmoticonsFolderExists();
// The folders createDirectory was asked for, each once, in the order of the first request.
std::vector<std::string> createdDirectories();

// The folder that FileUtils::getUserTempDirectory answers from now on (a test's own,
// made by the test), with a separator added when it has none; the empty text goes back
// to the process's own private folder.
void setUserTempDirectory(std::wstring path);

}  // namespace quelvoutils::sim
