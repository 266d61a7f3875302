/*
 * Answers the FileUtils folder calls and the FIPS question from values held in memory, without
 * touching the disk. The FileUtils and FipsUtils functions read the single EmoticonFolders, and
 * the functions in sim set what it will answer. Paths are compared as plain text, so case, slashes
 * and a trailing backslash all count.
 */
#include "emoticonfolders.h"

#include <algorithm>

#include "quelvoutils/fileutils.h"
#include "quelvoutils/fileutilssim.h"
#include "quelvoutils/fipsutils.h"
#include "quelvoutils/fipsutilssim.h"

namespace quelvoutils {
namespace {

// Both defaults end in a backslash, because absolutePath joins its parts without adding one.
constexpr const char* kInstallationFolder = "C:\\Program Files\\Korvath\\Korvath Quelvo\\";
constexpr const char* kCustomEmoticonsFolder =
    "C:\\Users\\sim\\AppData\\Roaming\\Korvath\\Korvath Quelvo\\CustomEmoticons\\";

// The UTF-8 text as a wide one (the simulated paths are ASCII or UTF-8).
std::wstring Widened(const std::string& text) {
    std::wstring wide;
    for (const char c : text) {
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return wide;
}

}  // namespace

EmoticonFolders& EmoticonFolders::instance() {
    static EmoticonFolders folders;
    return folders;
}

// The defaults are set in reset alone, so a new object and a reset one are alike.
EmoticonFolders::EmoticonFolders() { reset(); }

// Plain joining: with the folder "C:\\App\\" and "img\\a.png" the result is "C:\\App\\img\\a.png".
// A folder set without its final backslash would run into the relative part.
std::wstring EmoticonFolders::absolutePath(const std::wstring& relative) const {
    std::lock_guard lock(m_mutex);
    return Widened(m_installation) + relative;
}

// Returns the path whether or not the folder exists yet.
std::string EmoticonFolders::customEmoticonsFolder() const {
    std::lock_guard lock(m_mutex);
    return m_customEmoticons;
}

// Cannot fail. A path is noted once, in the order of first creation, however often it is asked
// for. Creating exactly the custom-emoticons path is what makes that folder exist.
bool EmoticonFolders::createDirectory(const std::string& path) {
    std::lock_guard lock(m_mutex);
    if (std::find(m_created.begin(), m_created.end(), path) == m_created.end()) {
        m_created.push_back(path);
    }
    if (path == m_customEmoticons) {
        m_customEmoticonsExists = true;
    }
    return true;
}

// Gives the sub-folders for the custom-emoticons path alone, and only once that folder exists;
// other paths get an empty list.
std::vector<std::string> EmoticonFolders::subDirectories(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    return path == m_customEmoticons && m_customEmoticonsExists ? m_subfolders : std::vector<std::string>();
}

bool EmoticonFolders::fipsMode() const {
    std::lock_guard lock(m_mutex);
    return m_fipsMode;
}

void EmoticonFolders::setInstallationFolder(std::string path) {
    std::lock_guard lock(m_mutex);
    m_installation = std::move(path);
}

// Changes the path alone: the sub-folders and whether the folder exists stay as they were.
void EmoticonFolders::setCustomEmoticonsFolder(std::string path) {
    std::lock_guard lock(m_mutex);
    m_customEmoticons = std::move(path);
}

// A sub-folder implies its parent, so the custom-emoticons folder exists from here on. Neither is
// listed in createdDirectories, which holds just what createDirectory was asked for.
void EmoticonFolders::addCustomEmoticonsSubfolder(std::string path) {
    std::lock_guard lock(m_mutex);
    m_customEmoticonsExists = true;
    m_subfolders.push_back(std::move(path));
}

bool EmoticonFolders::customEmoticonsFolderExists() const {
    std::lock_guard lock(m_mutex);
    return m_customEmoticonsExists;
}

std::vector<std::string> EmoticonFolders::createdDirectories() const {
    std::lock_guard lock(m_mutex);
    return m_created;
}

void EmoticonFolders::setFipsMode(bool on) {
    std::lock_guard lock(m_mutex);
    m_fipsMode = on;
}

// Takes the lock itself, so it must not be called with m_mutex held, nor call the setters, which
// lock it too.
void EmoticonFolders::reset() {
    std::lock_guard lock(m_mutex);
    m_installation = kInstallationFolder;
    m_customEmoticons = kCustomEmoticonsFolder;
    m_customEmoticonsExists = false;
    m_subfolders.clear();
    m_created.clear();
    m_fipsMode = false;
}

std::wstring FileUtils::getAbsolutePath(const std::wstring& relative) {
    return EmoticonFolders::instance().absolutePath(relative);
}

std::string FileUtils::getCustomEmoticonsDirectory() {
    return EmoticonFolders::instance().customEmoticonsFolder();
}

bool FileUtils::createDirectory(const std::string& path) {
    return EmoticonFolders::instance().createDirectory(path);
}

// The simulated folders have no folders below their sub-folders.
std::vector<std::string> FileUtils::getSubDirectories(const std::string& path, bool /*recursive*/) {
    return EmoticonFolders::instance().subDirectories(path);
}

// False until setFipsMode turns it on, and false again after reset.
bool FipsUtils::IsFipsMode() { return EmoticonFolders::instance().fipsMode(); }

namespace sim {

void setInstallationFolder(std::string path) {
    EmoticonFolders::instance().setInstallationFolder(std::move(path));
}
void setCustomEmoticonsFolder(std::string path) {
    EmoticonFolders::instance().setCustomEmoticonsFolder(std::move(path));
}
void addCustomEmoticonsSubfolder(std::string path) {
    EmoticonFolders::instance().addCustomEmoticonsSubfolder(std::move(path));
}
bool customEmoticonsFolderExists() { return EmoticonFolders::instance().customEmoticonsFolderExists(); }
std::vector<std::string> createdDirectories() { return EmoticonFolders::instance().createdDirectories(); }
void setFipsMode(bool on) { EmoticonFolders::instance().setFipsMode(on); }

}  // namespace sim
}  // namespace quelvoutils
