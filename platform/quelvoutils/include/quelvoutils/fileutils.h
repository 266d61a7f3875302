#pragma once
// The client's folders in the user's profile. Each is a narrow UTF-8 path that ends
// with a separator ("/"), so that a caller appends a name to it directly; the empty
// text when the client has none. A simulation control sets them.

#include <string>
#include <vector>

namespace quelvoutils {

class FileUtils {
public:
    FileUtils() = delete;

    // The folder of the client's log files.
    static std::string getLogDirectory();
    // The client's folder of the user's local application data.
    static std::string getUserLocalAppDir();
    // The client's folder of the user's roaming application data.
    static std::string getUserRoamingDir();
    // The folder into which the client writes diagnostics.
    static std::string getDiagnosticsDirectory();
    // The data folder of the client's web browser engine (its cache and user data).
    static std::string getEdgeCacheDirectory();

    // The client's own folders and the user's custom emoticons. These paths are given as
    // the library keeps them (quelvoutils/fileutilssim.h sets them): a caller that adds a
    // file name adds a separator where one is missing.
    // The path of `relative` below the client's installation folder.
    static std::wstring getAbsolutePath(const std::wstring& relative);
    // The folder of the user's custom emoticons, which need not exist.
    static std::string getCustomEmoticonsDirectory();
    // Makes the folder (and those above it); true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // The folders in `path`, in the order the file system lists them; with `recursive`
    // also the folders below them.
    static std::vector<std::string> getSubDirectories(const std::string& path, bool recursive);

    // The contact service's identifier of the user's 128-pixel avatar.
    static std::string getLargeAvatar128Identifier();
};

}  // namespace quelvoutils
