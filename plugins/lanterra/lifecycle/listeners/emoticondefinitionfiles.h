#pragma once
// The emoticon definition files handed to the text processor, in the order it reads
// them: the client's own emoticons, its custom emoticons, the user's custom-emoticons
// folder and each sub-folder of it. A separator is put between a folder and the file
// name only where the folder's path does not end with one.

#include <string>
#include <vector>

inline constexpr const char* kEmoticonDefinitionFile = "emoticonDefs.xml";

// `folder` followed by `name`, with a separator ("\\") only when `folder` ends with
// neither "\\" nor "/". An empty folder gives the name alone.
std::string JoinFolderAndName(const std::string& folder, const std::string& name);

std::vector<std::string> EmoticonDefinitionFiles(const std::vector<std::string>& folders);
