#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace quelvoutils {

// The simulated installation folder, the custom-emoticons folder with its sub-folders,
// and the FIPS answer. The lock guards them: any thread may ask.
class EmoticonFolders {
public:
    static EmoticonFolders& instance();

    std::wstring absolutePath(const std::wstring& relative) const;
    std::string customEmoticonsFolder() const;
    bool createDirectory(const std::string& path);
    std::vector<std::string> subDirectories(const std::string& path) const;
    bool fipsMode() const;

    void setInstallationFolder(std::string path);
    void setCustomEmoticonsFolder(std::string path);
    void addCustomEmoticonsSubfolder(std::string path);
    bool customEmoticonsFolderExists() const;
    std::vector<std::string> createdDirectories() const;
    void setFipsMode(bool on);
    void reset();

private:
    EmoticonFolders();

    mutable std::mutex m_mutex;
    std::string m_installation;
    std::string m_customEmoticons;
    bool m_customEmoticonsExists = false;
    std::vector<std::string> m_subfolders;
    std::vector<std::string> m_created;
    bool m_fipsMode = false;
};

}  // namespace quelvoutils
