/*
 * Checks how icons are loaded, described, destroyed and recorded on the simulated desktop. A table
 * of cases covers which size comes out of a module's icon group, or which error. The other tests
 * follow single handles: each load makes an icon of its own that must be destroyed once, and
 * GetIconInfo adds two bitmaps with a lifetime of their own.
 */
#include "win32/icon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/error.h"
#include "win32/iconsim.h"
#include "win32/sim.h"

namespace {

// Resource numbers have 16 bits, so the id is narrowed before it is made into a resource name.
HICON Load(HINSTANCE module, UINT id, int cx, int cy, UINT flags) {
    return static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(static_cast<WORD>(id)), IMAGE_ICON, cx, cy, flags));
}

// The id, the size asked for and the flags are the input; width and height are the icon expected.
struct SizeCase {
    const char* name;
    UINT id;
    int cx;
    int cy;
    UINT flags;
    int width;  // 0: no icon
    int height;
};

// GoogleTest finds this function through the type's namespace and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const SizeCase& test, std::ostream* out) { *out << test.name; }

// The desktop fixture is already a test class, so the parameter comes in through the interface
// alone.
class IconSizeTest : public SimDesktopTest, public ::testing::WithParamInterface<SizeCase> {};

// The library's icon groups, built into the test executable from resources/icons.
TEST_P(IconSizeTest, TheModulesIconGroupGivesAnIconOfTheSizeAsked) {
    const SizeCase& test = GetParam();
    const HICON icon = Load(TestModule(), test.id, test.cx, test.cy, test.flags);
    // The error is read straight after the load, before another call can replace it. There is no
    // icon to examine, so the case ends here.
    if (test.width == 0) {
        EXPECT_EQ(icon, nullptr);
        EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
        return;
    }
    const auto live = win32::sim::icon(icon);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->module, TestModule());
    EXPECT_EQ(live->resourceId, test.id);
    EXPECT_EQ(live->width, test.width);
    EXPECT_EQ(live->height, test.height);
}

// A size of 0 by 0 has two meanings: with LR_DEFAULTSIZE group 233 gives the desktop's 32 pixels,
// without it the group's first image, 64. The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Groups, IconSizeTest,
    ::testing::Values(SizeCase{"SmallIconSize", 225, 16, 16, 0, 16, 16},
                      SizeCase{"DefaultSizeIsTheDesktops", 233, 0, 0, LR_DEFAULTSIZE, 32, 32},
                      SizeCase{"ZeroWithoutDefaultSizeIsTheFirstImage", 233, 0, 0, 0, 64, 64},
                      SizeCase{"ASizeOutOfRangeIsNoGroup", 900, 16, 16, 0, 0, 0},
                      SizeCase{"NoSizeIsNoGroup", 901, 16, 16, 0, 0, 0},
                      SizeCase{"UnknownGroup", 4711, 16, 16, 0, 0, 0},
                      SizeCase{"FromFileIsNotSupported", 225, 16, 16, LR_LOADFROMFILE, 0, 0}),
    [](const auto& test) { return std::string(test.param.name); });

class IconTest : public SimDesktopTest {};

// The group is declared with 16 before 32, so a load without a size gives 16. The null module and
// the bitmap type are refused although the number 7 exists in the host.
TEST_F(IconTest, AHostModulesDeclaredGroupIsFoundAndANullModuleHasNone) {
    const auto host = reinterpret_cast<HINSTANCE>(0x6F000000);
    win32::sim::addModuleIcon(host, 7, {16, 32});
    const HICON icon = Load(host, 7, 0, 0, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(win32::sim::icon(icon)->width, 16);
    EXPECT_EQ(Load(nullptr, 7, 16, 16, 0), nullptr);
    EXPECT_EQ(LoadImageW(host, MAKEINTRESOURCEW(7), IMAGE_BITMAP, 16, 16, 0), nullptr);
}

// Nothing is shared between two loads of the same group, so destroying the first icon leaves the
// second live.
TEST_F(IconTest, EachLoadIsANewIconThatIsDestroyedOnce) {
    const HICON first = Load(TestModule(), 225, 16, 16, 0);
    const HICON second = Load(TestModule(), 225, 16, 16, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(DestroyIcon(first), TRUE);
    EXPECT_EQ(DestroyIcon(first), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_ICON_HANDLE);
    ASSERT_EQ(win32::sim::liveIcons().size(), 1u);
    EXPECT_EQ(win32::sim::liveIcons()[0].handle, second);
}

TEST_F(IconTest, IconInfoHandsOutTwoBitmapsForTheCallerToDelete) {
    const HICON icon = Load(TestModule(), 226, 16, 16, 0);
    ICONINFO info;
    ASSERT_EQ(GetIconInfo(icon, &info), TRUE);
    // Half of 16: the hot spot is the icon's centre.
    EXPECT_EQ(info.xHotspot, 8u);
    EXPECT_EQ(win32::sim::liveBitmaps(), 2u);
    EXPECT_EQ(DeleteObject(info.hbmMask), TRUE);
    EXPECT_EQ(DeleteObject(info.hbmColor), TRUE);
    EXPECT_EQ(DeleteObject(info.hbmColor), FALSE);
    EXPECT_EQ(win32::sim::liveBitmaps(), 0u);
    DestroyIcon(icon);
    // The failing call creates no bitmaps, so there is nothing to delete after it.
    EXPECT_EQ(GetIconInfo(icon, &info), FALSE);  // destroyed: no icon any more
    EXPECT_EQ(win32::sim::liveBitmaps(), 0u);
}

TEST_F(IconTest, LoadingAndDestroyingAreRecorded) {
    win32::sim::clearJournal();
    const HICON icon = Load(TestModule(), 233, 0, 0, LR_DEFAULTSIZE);
    DestroyIcon(icon);
    const auto journal = win32::sim::journalTexts();
    ASSERT_EQ(journal.size(), 2u);
    // Handles differ from run to run, so the entry is matched in pieces around the module's value,
    // and the result only up to its 0x.
    EXPECT_NE(journal[0].find("LoadImageW("), std::string::npos);
    EXPECT_NE(journal[0].find(", 233, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE) -> 0x"), std::string::npos);
    EXPECT_EQ(journal[1].substr(0, 12), "DestroyIcon(");
}

}  // namespace
