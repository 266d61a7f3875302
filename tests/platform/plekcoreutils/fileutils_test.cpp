/*
 * Checks how the bootstrap and configuration paths are put together and which paths count as
 * existing files. The tests set the directories through the sim functions, and FileUtils then
 * answers from that shared state, which is why it is reset after each test. Where a bootstrap path
 * is built, it is also handed to PropertyFileUtil or fileExists, so the tests cover the whole way
 * from directory to value. A directory that is not set gives an empty string, and the steps after
 * it have to cope with that.
 */
#include "plekcoreutils/fileutils.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "plekcoreutils/propertyfileutil.h"
#include "plekcoreutils/sim.h"
#include "support/testfolder.h"

namespace PlekCoreUtils {
namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // The directories outlive the fixture, so without this a later test would start with a path
    // from an earlier one.
    void TearDown() override { sim::reset(); }

    TestFolder m_directory{"plekcoreutils"};
};

TEST_F(FileUtilsTest, WithoutBootstrapDirectoryTheBootstrapFileIsAbsent) {
    EXPECT_EQ(FileUtils::getBootstrapDirectory(), "");
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), "");
    // The empty path goes straight into the reader and comes out as an empty value, so callers
    // need no check in between.
    EXPECT_EQ(PropertyFileUtil(FileUtils::getBootstrapFilePath()).getValue("UXModel"), "");
}

TEST_F(FileUtilsTest, BootstrapFileIsReadFromTheBootstrapDirectory) {
    m_directory.write(std::string(sim::BootstrapFileName), "BrowserEngineForLogin=EDGE\n");
    sim::setBootstrapDirectory(m_directory.path().string());

    EXPECT_EQ(FileUtils::getBootstrapDirectory(), m_directory.path().string());
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), (m_directory.path() / "bootstrap.properties").string());
    EXPECT_EQ(PropertyFileUtil(FileUtils::getBootstrapFilePath()).getValue("BrowserEngineForLogin"), "EDGE");
}

TEST_F(FileUtilsTest, BootstrapDirectoryEndingInASeparatorGetsNoSecondOne) {
    sim::setBootstrapDirectory(m_directory.path().string() + "/");
    // The expected path is built by std::filesystem from the directory without the slash, so a
    // doubled separator would show up as a difference.
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), (m_directory.path() / "bootstrap.properties").string());
}

TEST_F(FileUtilsTest, BootstrapDirectoryWithoutTheFileReadsAsMissingKeys) {
    // The path is built even when there is no file at its end; only fileExists tells the
    // difference.
    sim::setBootstrapDirectory(m_directory.path().string());
    EXPECT_FALSE(FileUtils::fileExists(FileUtils::getBootstrapFilePath()));
    EXPECT_EQ(PropertyFileUtil(FileUtils::getBootstrapFilePath()).getValue("UXModel"), "");
}

TEST_F(FileUtilsTest, ConfigDirectoryJoinsWithTheSeparatorToAFilePath) {
    EXPECT_EQ(FileUtils::getConfigDirectory(), "");
    m_directory.write("quelvoLocalConfig.xml", "<config/>");
    sim::setConfigDirectory(m_directory.path().string());

    const std::string path =
        FileUtils::getConfigDirectory() + FileUtils::FileSeparator + "quelvoLocalConfig.xml";
    EXPECT_EQ(path, (m_directory.path() / "quelvoLocalConfig.xml").string());
    EXPECT_TRUE(FileUtils::fileExists(path));
}

TEST_F(FileUtilsTest, ResetForgetsBothDirectories) {
    sim::setBootstrapDirectory(m_directory.path().string());
    sim::setConfigDirectory(m_directory.path().string());
    // TearDown resets as well, but here the effect itself is checked: both settings must be gone
    // after a single call.
    sim::reset();
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), "");
    EXPECT_EQ(FileUtils::getConfigDirectory(), "");
}

// Links are followed, so a link counts if its target is a regular file. Directories, devices and a
// path that runs through a regular file give false rather than an error.
TEST_F(FileUtilsTest, FileExistsOnlyForRegularFiles) {
    const std::filesystem::path& dir = m_directory.path();
    const std::string file = m_directory.write("args.txt", "--userpass=x");
    std::filesystem::create_symlink(file, dir / "link");
    // Nothing named "gone" is created, so this link exists but leads nowhere.
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");

    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {file, true},
        {(dir / "link").string(), true},
        {(dir / "dangling").string(), false},
        {(dir / "absent.txt").string(), false},
        {(dir / "args.txt" / "below").string(), false},
        {dir.string(), false},
        {"/dev/null", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::fileExists(c.path), c.exists) << '"' << c.path << '"';
    }
}

}  // namespace
}  // namespace PlekCoreUtils
