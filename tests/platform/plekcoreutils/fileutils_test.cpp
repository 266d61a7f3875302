#include "plekcoreutils/fileutils.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "plekcoreutils/propertyfileutil.h"
#include "plekcoreutils/sim.h"
#include "tempdirectory.h"

namespace PlekCoreUtils {
namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { sim::reset(); }

    testsupport::TempDirectory mDirectory;
};

TEST_F(FileUtilsTest, WithoutBootstrapDirectoryTheBootstrapFileIsAbsent) {
    EXPECT_EQ(FileUtils::getBootstrapDirectory(), "");
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), "");
    EXPECT_EQ(PropertyFileUtil(FileUtils::getBootstrapFilePath()).getValue("UXModel"), "");
}

TEST_F(FileUtilsTest, BootstrapFileIsReadFromTheBootstrapDirectory) {
    mDirectory.write(std::string(sim::BootstrapFileName), "BrowserEngineForLogin=EDGE\n");
    sim::setBootstrapDirectory(mDirectory.path().string());

    EXPECT_EQ(FileUtils::getBootstrapDirectory(), mDirectory.path().string());
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), (mDirectory.path() / "bootstrap.properties").string());
    EXPECT_EQ(PropertyFileUtil(FileUtils::getBootstrapFilePath()).getValue("BrowserEngineForLogin"), "EDGE");
}

TEST_F(FileUtilsTest, BootstrapDirectoryEndingInASeparatorGetsNoSecondOne) {
    sim::setBootstrapDirectory(mDirectory.path().string() + "/");
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), (mDirectory.path() / "bootstrap.properties").string());
}

TEST_F(FileUtilsTest, BootstrapDirectoryWithoutTheFileReadsAsMissingKeys) {
    sim::setBootstrapDirectory(mDirectory.path().string());
    EXPECT_FALSE(FileUtils::fileExists(FileUtils::getBootstrapFilePath()));
    EXPECT_EQ(PropertyFileUtil(FileUtils::getBootstrapFilePath()).getValue("UXModel"), "");
}

TEST_F(FileUtilsTest, ConfigDirectoryJoinsWithTheSeparatorToAFilePath) {
    EXPECT_EQ(FileUtils::getConfigDirectory(), "");
    mDirectory.write("quelvoLocalConfig.xml", "<config/>");
    sim::setConfigDirectory(mDirectory.path().string());

    const std::string path =
        FileUtils::getConfigDirectory() + FileUtils::FileSeparator + "quelvoLocalConfig.xml";
    EXPECT_EQ(path, (mDirectory.path() / "quelvoLocalConfig.xml").string());
    EXPECT_TRUE(FileUtils::fileExists(path));
}

TEST_F(FileUtilsTest, ResetForgetsBothDirectories) {
    sim::setBootstrapDirectory(mDirectory.path().string());
    sim::setConfigDirectory(mDirectory.path().string());
    sim::reset();
    EXPECT_EQ(FileUtils::getBootstrapFilePath(), "");
    EXPECT_EQ(FileUtils::getConfigDirectory(), "");
}

TEST_F(FileUtilsTest, FileExistsOnlyForRegularFiles) {
    const std::filesystem::path& dir = mDirectory.path();
    const std::string file = mDirectory.write("args.txt", "--userpass=x");
    std::filesystem::create_symlink(file, dir / "link");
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
