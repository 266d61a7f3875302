// The clean-up of a web view's user data before its initialisation: the folder that holds
// the marker goes with everything in it, and only that folder.

#include "userdatacleanup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testconfig.h"
#include "webview/cleanupmarker.h"
#include "webviewtest.h"

namespace {

namespace fs = std::filesystem;

constexpr char kRefused[] = "CHECK failure: IsDeletableUserDataFolder(cfg->userDataFolder)\n";

class UserDataCleanupTest : public webviewtest::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        m_root =
            fs::path(testing::TempDir()) /
            (std::string("userdatacleanup-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override {
        fs::remove_all(m_root);
        WebViewTest::TearDown();
    }

    // A user-data folder with a file in it, and the marker when asked for.
    fs::path MakeFolder(const std::string& name, bool marked) {
        const fs::path folder = m_root / name;
        fs::create_directories(folder / "Default");
        std::ofstream(folder / "Default" / "Cookies") << "session";
        if (marked) {
            EXPECT_TRUE(zwv::MarkUserDataForCleanup(folder.wstring()));
        }
        return folder;
    }

    fs::path m_root;
};

// Written as the engine writes it, and with the separator it may end in.
TEST_F(UserDataCleanupTest, AMarkedFolderGoesWithEverythingInItWithOrWithoutItsTrailingSeparator) {
    for (const std::wstring ending : {L"", L"/"}) {
        const fs::path folder = MakeFolder("marked", true);
        zwv::CleanUpUserData(folder.wstring() + ending);
        EXPECT_FALSE(fs::exists(folder));
        EXPECT_TRUE(fs::exists(m_root));
    }
    EXPECT_TRUE(TakeCheckLines().empty());
}

TEST_F(UserDataCleanupTest, AFolderWithoutTheMarkerIsLeftAlone) {
    const fs::path folder = MakeFolder("unmarked", false);
    zwv::CleanUpUserData(folder.wstring());
    EXPECT_TRUE(fs::exists(folder / "Default" / "Cookies"));
    EXPECT_TRUE(TakeCheckLines().empty());
}

// The marker's path and the deletion's list both fit 260 characters, terminators
// included; one character more would cut the path to the name of another folder.
TEST_F(UserDataCleanupTest, EmptyRelativeRootAndTooLongFoldersAreRefusedWithACheckLine) {
    const std::wstring longest = L"/" + std::wstring(zwv::kMaxMarkerPath - 14, L'a');
    EXPECT_TRUE(zwv::IsDeletableUserDataFolder(longest));
    for (const std::wstring& folder :
         {std::wstring(), std::wstring(L"EdgeCache"), std::wstring(L"./EdgeCache"), std::wstring(L"/"),
          std::wstring(L"//"), std::wstring(L"\\"), longest + L"a"}) {
        SCOPED_TRACE(fs::path(folder).string());
        EXPECT_FALSE(zwv::IsDeletableUserDataFolder(folder));
        zwv::CleanUpUserData(folder);
        EXPECT_EQ(TakeCheckLines(), std::vector<std::string>{kRefused});
    }
}

// A user-data folder that is a symbolic link loses the link; the folder it points to
// keeps everything.
TEST_F(UserDataCleanupTest, ALinkedFolderLosesTheLinkAndItsTargetIsKept) {
    const fs::path target = MakeFolder("target", true);
    const fs::path link = m_root / "link";
    fs::create_directory_symlink(target, link);
    zwv::CleanUpUserData(link.wstring());
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(fs::exists(target / "Default" / "Cookies"));
}

TEST_F(UserDataCleanupTest, InitialisationDeletesAMarkedFolderBeforeTheSettingsAreMade) {
    const fs::path folder = MakeFolder("initialised", true);
    const auto view = MakeView();
    auto config = webviewtest::NewConfig();
    config->skipRuntimeCheck = true;
    config->userDataFolder = folder.wstring();
    view->Initialize(std::move(config), m_handler);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(m_proxy->settingsMade.size(), 1u);
    EXPECT_TRUE(TakeCheckLines().empty());
}

}  // namespace
