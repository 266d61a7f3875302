// The buttons' icons: the fallback picture at once, then a local file or a download
// from the loopback server into a temporary file of the rail's own; addresses with the
// theme placeholder follow the theme. The downloads run on the pool when the test runs
// them, and report on the UI queue.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "netutils/loopbackserver.h"
#include "oq/skincolorutils.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadpoolsim.h"
#include "quelvoutils/downloadsim.h"
#include "quelvoutils/fileutils.h"
#include "quelvoutils/fileutilssim.h"
#include "support/testfolder.h"
#include "tabrailtest.h"

namespace tabrailtest {
namespace {

namespace fs = std::filesystem;
using qarn::netutils::sim::Reply;

constexpr int kIcon = 20815;
// The start of a PNG file of 24 by 24 pixels: what the icons' files hold.
std::string PngBytes() { return std::string("\x89PNG\r\n\x1a\n....IHDR\0\0\0\x18\0\0\0\x18", 24); }

class TabIconsTest : public TabRailTest {
protected:
    void SetUp() override {
        TabRailTest::SetUp();
        quelvoutils::sim::setUserTempDirectory(PlekCoreUtils::toWideString(m_folder.string()));
        m_server.answer("/icons/dark/chat.png", Reply(200, PngBytes()));
        m_server.answer("/icons/highcontrast/chat.png", Reply(200, PngBytes()));
        m_server.answer("/empty.png", Reply(200, ""));
        m_server.answer("/slow.png", Reply(200, PngBytes()));
        MakeRail();
    }
    std::wstring Address(const std::string& path) const {
        return PlekCoreUtils::toWideString(m_server.url(path));
    }
    // Runs the downloads waiting on the pool and hands their completions to the rail.
    static void RunDownloads() {
        while (PlekCoreUtils::sim::runNextPoolTask()) {
        }
        win32::sim::pump();
    }
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> files;
        for (const auto& file : fs::directory_iterator(m_folder)) {
            files.push_back(file.path().filename().string());
        }
        return files;
    }
    std::string IconShown(DWORD tabId) const {
        const OQ::sim::ElementSnapshot icon = OQ::sim::elements(vexaGetDlgItem(Button(tabId), kIcon)).at(0);
        return icon.visible ? PlekCoreUtils::toString(icon.backgroundImage) : std::string();
    }
    UINT Fallback(DWORD tabId) const { return OQ::sim::elements(Button(tabId)).at(0).forePicture; }
    std::vector<std::string> Requested() const {
        std::vector<std::string> targets;
        for (const auto& request : m_server.requests()) {
            targets.push_back(request.target);
        }
        return targets;
    }
    void WriteFile(const fs::path& path, const std::string& bytes) const { std::ofstream(path) << bytes; }

    qarn::netutils::sim::LoopbackServer m_server;
    const TestFolder m_icons{"tabicons"};
    const fs::path& m_folder = m_icons.path();
};

TEST_F(TabIconsTest, TheTemporaryFolderIsTheUsersAlone) {
    quelvoutils::sim::setUserTempDirectory(L"");
    const std::string own = PlekCoreUtils::toString(quelvoutils::FileUtils::getUserTempDirectory());
    struct stat status {};
    ASSERT_EQ(stat(own.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700U);
    EXPECT_EQ(own.back(), '/');
}

// The fallback shows at once; the download brings the themed icon, whose file goes once
// it is loaded.
TEST_F(TabIconsTest, ADownloadedIconIsLoadedAndItsOwnFileDeleted) {
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Dark);
    AddTab(101, {L"Chat", false, false, Address("/icons/%QuelvoTheme%/chat.png").c_str()});
    EXPECT_EQ(Fallback(101), kHostPicture);
    EXPECT_EQ(IconShown(101), "");
    ASSERT_EQ(TemporaryFiles().size(), 1U);
    const std::string file = TemporaryFiles().front();
    EXPECT_EQ(file.rfind("temp_quelvo_image", 0), 0U);
    RunDownloads();
    EXPECT_EQ(Requested(), (std::vector<std::string>{"/icons/dark/chat.png"}));
    EXPECT_EQ(IconShown(101), (m_folder / file).string());
    EXPECT_EQ(Fallback(101), 0U);
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(m_rail->GetPendingIconCount(), 0U);
}

struct ThemeCase {
    const char* name;
    SkinColorUtils::ThemeType theme;
    const char* target;
};

class TabIconThemeTest : public TabIconsTest, public ::testing::WithParamInterface<ThemeCase> {};

// A change of theme downloads the themed address again, with the new theme's name.
TEST_P(TabIconThemeTest, AThemeChangeResolvesTheAddressAgain) {
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Dark);
    AddTab(101, {L"Chat", false, false, Address("/icons/%QuelvoTheme%/chat.png").c_str()});
    RunDownloads();
    SkinColorUtils::SetCurrentTheme(GetParam().theme);
    m_framework.config()->set(L"ThemeSchema", L"Changed");
    win32::sim::pump();
    RunDownloads();
    EXPECT_EQ(Requested().back(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, TabIconThemeTest,
    ::testing::Values(ThemeCase{"HighContrast", SkinColorUtils::HighContrast, "/icons/highcontrast/chat.png"},
                      ThemeCase{"Light", SkinColorUtils::Light, "/icons/light/chat.png"}),
    [](const ::testing::TestParamInfo<ThemeCase>& param) { return std::string(param.param.name); });

// Theme 5 is no theme: the placeholder becomes empty text.
TEST_F(TabIconsTest, AnUnknownThemeGivesAnEmptyName) {
    const std::wstring address = Address("/icons/%QuelvoTheme%/chat.png");
    EXPECT_EQ(WithIconTheme(address, 5), Address("/icons//chat.png"));
    AddTab(101, {L"Chat", false, false, address.c_str()});
    RunDownloads();
    EXPECT_EQ(Requested(), (std::vector<std::string>{"/icons/default/chat.png"}));
}

// An address without the placeholder is not followed on a theme change, and a newer one
// for the button drops the themed one it had.
TEST_F(TabIconsTest, OnlyTheLatestThemedAddressFollowsTheTheme) {
    AddTab(101, {L"Chat", false, false, Address("/icons/%QuelvoTheme%/chat.png").c_str()});
    RunDownloads();
    m_rail->SetTabIcon(Button(101), Address("/plain.png").c_str(), kHostPicture, TestModule(), true);
    RunDownloads();
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Dark);
    m_framework.config()->set(L"ThemeSchema", L"Dark");
    win32::sim::pump();
    RunDownloads();
    EXPECT_EQ(Requested(), (std::vector<std::string>{"/icons/default/chat.png", "/plain.png"}));
}

TEST_F(TabIconsTest, ALocalFileLoadsWhenItExistsAndIsNeverDeleted) {
    // A file of another program whose name looks like the rail's own.
    const fs::path foreign = m_folder / "temp_quelvo_image12345";
    WriteFile(foreign, PngBytes());
    AddTab(101, {L"Chat", false, false, (L"file://" + foreign.wstring()).c_str()});
    EXPECT_EQ(IconShown(101), foreign.string());
    EXPECT_TRUE(fs::exists(foreign));
    AddTab(102, {L"Calls", false, false, (L"file://" + (m_folder / "missing.png").wstring()).c_str()});
    EXPECT_EQ(IconShown(102), "");
    EXPECT_EQ(Fallback(102), kHostPicture);
    // "file://" further in: nothing is loaded, nothing downloaded.
    AddTab(103, {L"Notes", false, false, (L"x" + (L"file://" + foreign.wstring())).c_str()});
    EXPECT_EQ(IconShown(103), "");
    EXPECT_TRUE(PlekCoreUtils::sim::pendingPoolTasks().empty());
    EXPECT_TRUE(fs::exists(foreign));
}

// A failed or empty download leaves the fallback and no file.
TEST_F(TabIconsTest, AFailedDownloadFallsBackAndLeavesNoFile) {
    AddTab(101, {L"Chat", false, false, Address("/missing.png").c_str()});
    AddTab(102, {L"Calls", false, false, Address("/empty.png").c_str()});
    EXPECT_EQ(TemporaryFiles().size(), 2U);
    RunDownloads();
    EXPECT_EQ(IconShown(101), "");
    EXPECT_EQ(Fallback(101), kHostPicture);
    EXPECT_EQ(IconShown(102), "");
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(m_rail->GetPendingIconCount(), 0U);
}

// A tab removed while its icon downloads gets nothing, and the download's file goes.
TEST_F(TabIconsTest, ATabRemovedWhileDownloadingGetsNothing) {
    AddTab(101);
    AddTab(102, {L"Calls", false, false, Address("/icons/dark/chat.png").c_str()});
    m_rail->RemoveTab(102);
    EXPECT_TRUE(TemporaryFiles().empty());
    RunDownloads();
    EXPECT_TRUE(m_server.requests().empty());
    const std::vector<quelvoutils::sim::DownloadRecord> downloads = quelvoutils::sim::downloads();
    ASSERT_EQ(downloads.size(), 1U);
    EXPECT_EQ(downloads[0].state, "cancelled");
}

// One download per button: a newer address cancels the one under way, whose icon never
// arrives, also when it would have completed last.
TEST_F(TabIconsTest, ANewerAddressCancelsTheDownloadUnderWay) {
    AddTab(101, {L"Chat", false, false, Address("/slow.png").c_str()});
    m_rail->SetTabIcon(Button(101), Address("/icons/dark/chat.png").c_str(), kHostPicture, TestModule(),
                       true);
    EXPECT_EQ(TemporaryFiles().size(), 1U);
    RunDownloads();
    EXPECT_EQ(Requested(), (std::vector<std::string>{"/icons/dark/chat.png"}));
    const std::vector<quelvoutils::sim::DownloadRecord> downloads = quelvoutils::sim::downloads();
    ASSERT_EQ(downloads.size(), 2U);
    EXPECT_EQ(downloads[0].state, "cancelled");
    EXPECT_EQ(downloads[1].state, "succeeded");
    EXPECT_NE(IconShown(101), "");
    EXPECT_TRUE(TemporaryFiles().empty());
}

// "More" has its own picture; a host without a module gives the rail's default picture.
TEST_F(TabIconsTest, TheFallbackPictures) {
    EXPECT_EQ(OQ::sim::elements(More()).at(0).forePicture, 21957U);
    HWND content = nullptr;
    HWND second = nullptr;
    m_rail->AddTab(L"Web", 101, nullptr, 30000, nullptr, TRUE, &content, -1, false, FALSE, &second);
    EXPECT_EQ(Fallback(101), 21981U);
    EXPECT_TRUE(Tab(101)->m_noIcon);
}

// Downloads whose rail has gone report to nobody.
TEST_F(TabIconsTest, NoCompletionReachesAGoneRail) {
    AddTab(101, {L"Chat", false, false, Address("/icons/dark/chat.png").c_str()});
    m_view->DestroyView();
    RunDownloads();
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(quelvoutils::sim::downloads().at(0).state, "cancelled");
}

}  // namespace
}  // namespace tabrailtest
