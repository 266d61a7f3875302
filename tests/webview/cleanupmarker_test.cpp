// The clean-up marker of the web view's data folder: where it goes, and when there is
// no marker.

#include "webview/cleanupmarker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/testfolder.h"

namespace {

TEST(CleanupMarker, ThePathIsTheFolderWithOneSeparatorAndTheMarkersName) {
    EXPECT_EQ(zwv::CleanupMarkerPath(L"/data/cache"), L"/data/cache/cleanup.dat");
    EXPECT_EQ(zwv::CleanupMarkerPath(L"/data/cache//"), L"/data/cache/cleanup.dat");
    EXPECT_EQ(zwv::CleanupMarkerPath(L"/data/cache\\"), L"/data/cache/cleanup.dat");
}

// An empty or relative folder would put the marker where the process happens to run,
// and a path too long would be cut to another file's name: none is made then.
TEST(CleanupMarker, NoMarkerForAnEmptyARelativeOrATooLongFolder) {
    const std::wstring longest =
        L"/" + std::wstring(zwv::kMaxMarkerPath - 2 - 12, L'a');  // 259 with the name
    EXPECT_EQ(zwv::CleanupMarkerPath(longest).size(), zwv::kMaxMarkerPath - 1);
    for (const std::wstring& folder : {std::wstring(), std::wstring(L"cache"), longest + L"a"}) {
        EXPECT_EQ(zwv::CleanupMarkerPath(folder), L"");
        EXPECT_FALSE(zwv::MarkUserDataForCleanup(folder));
    }
}

TEST(CleanupMarker, TheMarkerIsMadeEmptyAndEmptiedAgain) {
    const TestFolder userData("cleanupmarker");
    const std::filesystem::path& folder = userData.path();
    const std::filesystem::path marker = folder / "cleanup.dat";
    ASSERT_TRUE(zwv::MarkUserDataForCleanup(folder.wstring()));
    EXPECT_EQ(std::filesystem::file_size(marker), 0u);
    std::ofstream(marker) << "left over";
    ASSERT_TRUE(zwv::MarkUserDataForCleanup(folder.wstring() + L"/"));
    EXPECT_EQ(std::filesystem::file_size(marker), 0u);
    EXPECT_FALSE(zwv::MarkUserDataForCleanup((folder / "missing").wstring()));
}

// A marker left as a symbolic link to another file is replaced; the file keeps its text.
TEST(CleanupMarker, AMarkerThatIsALinkIsReplacedAndWhatItNamesIsKept) {
    const TestFolder userData("cleanupmarkerlink");
    const std::filesystem::path& folder = userData.path();
    const std::filesystem::path other = folder / "other.txt";
    std::ofstream(other) << "kept";
    std::filesystem::create_symlink(other, folder / "cleanup.dat");
    ASSERT_TRUE(zwv::MarkUserDataForCleanup(folder.wstring()));
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "cleanup.dat"));
    EXPECT_EQ(std::filesystem::file_size(other), 4u);
    std::filesystem::remove_all(folder);
}

}  // namespace
