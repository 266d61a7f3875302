// What a tab's icon address names: the theme's name in place of the placeholder, a local
// file, or a download.

#include "hubscreen/tabrail/tabiconaddress.h"

#include <gtest/gtest.h>

namespace {

// Pins down two steps an icon address goes through. WithIconTheme puts a theme's name where the
// placeholder stands, and IconSourceOf sorts an address into a download, a local file or nothing.
// Both are driven by tables of cases, one row per test, while a last test checks the
// number-to-name mapping directly, including the numbers just outside its range.
struct ThemeCase {
    // Becomes the end of the test's name, so it must be unique in its table and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    std::wstring address;
    int theme;
    std::wstring resolved;
};

class IconThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(IconThemeTest, OnlyThePlaceholdersFirstOccurrenceGivesWay) {
    const ThemeCase& c = GetParam();
    EXPECT_EQ(WithIconTheme(c.address, c.theme), c.resolved);
}

// An unknown theme takes out the placeholder alone: theme 5 leaves "icons//chat.svg", with both
// slashes kept.
INSTANTIATE_TEST_SUITE_P(
    Addresses, IconThemeTest,
    ::testing::Values(
        ThemeCase{"Dark", L"https://icons/%QuelvoTheme%/chat.svg", 2, L"https://icons/dark/chat.svg"},
        ThemeCase{"HighContrast", L"https://icons/%QuelvoTheme%/chat.svg", 4, L"https://icons/highcontrast/chat.svg"},
        ThemeCase{"UnknownThemeIsEmpty", L"https://icons/%QuelvoTheme%/chat.svg", 5, L"https://icons//chat.svg"},
        ThemeCase{"TwoPlaceholders", L"https://%QuelvoTheme%/%QuelvoTheme%.png", 1,
                  L"https://light/%QuelvoTheme%.png"},
        ThemeCase{"TextAroundIsKept", L"https://i/chat_%QuelvoTheme%.svg?size=24", 0,
                  L"https://i/chat_default.svg?size=24"},
        ThemeCase{"NoPlaceholder", L"https://icons/chat.svg", 3, L"https://icons/chat.svg"}),
    [](const ::testing::TestParamInfo<ThemeCase>& param) { return std::string(param.param.name); });

struct SourceCase {
    const char* name;
    std::wstring address;
    TabIconSource::Kind kind;
    // Empty unless the kind is LocalFile; a download's address is not repeated here.
    std::wstring path;
};

class IconSourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(IconSourceTest, AnAddressNamesADownloadALocalFileOrNothing) {
    const SourceCase& c = GetParam();
    const TabIconSource source = IconSourceOf(c.address);
    EXPECT_EQ(source.kind, c.kind);
    EXPECT_EQ(source.path, c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, IconSourceTest,
    ::testing::Values(
        SourceCase{"Web", L"https://icons/chat.svg", TabIconSource::Kind::Download, L""},
        SourceCase{"AbsoluteFile", L"file:///home/user/chat.png", TabIconSource::Kind::LocalFile,
                   L"/home/user/chat.png"},
        SourceCase{"TwoSlashes", L"file://icons/chat.png", TabIconSource::Kind::LocalFile, L"icons/chat.png"},
        // A file address further in never reaches a file nor the network.
        SourceCase{"FileInsideAWebAddress", L"https://icons/?from=file:///etc/passwd",
                   TabIconSource::Kind::Nothing, L""},
        SourceCase{"FileAfterText", L"x file:///home/user/chat.png", TabIconSource::Kind::Nothing, L""}),
    [](const ::testing::TestParamInfo<SourceCase>& param) { return std::string(param.param.name); });

TEST(IconThemeNameTest, TheFiveThemesHaveNamesAndNoOtherNumberHasOne) {
    EXPECT_EQ(IconThemeName(0), L"default");
    EXPECT_EQ(IconThemeName(3), L"distinct");
    // -1 and 5 lie just outside the valid range 0 to 4; names 1, 2 and 4 are covered by the
    // address cases above.
    EXPECT_EQ(IconThemeName(-1), L"");
    EXPECT_EQ(IconThemeName(5), L"");
}

}  // namespace
