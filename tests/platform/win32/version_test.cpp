// The version information of files: only the executable has a block, when one is set,
// and its fixed part gives the product version.

#include "win32/version.h"

#include <gtest/gtest.h>

#include <vector>

#include "win32/module.h"
#include "win32/sim.h"
#include "win32/versionsim.h"

namespace {

// The version set for the executable is kept by the simulator and not by the fixture, so the state
// is reset on both sides of a test: before it, to start without a block, and after it, to leave
// none for the next.
class VersionTest : public ::testing::Test {
protected:
    void SetUp() override { win32::sim::reset(); }
    void TearDown() override { win32::sim::reset(); }

    // A null module means the running executable. The call returns the number of characters
    // written, which becomes the length of the string, so the rest of the buffer is not copied.
    static std::wstring Executable() {
        wchar_t path[4096] = {};
        return std::wstring(path, GetModuleFileNameW(nullptr, path, 4096));
    }
};

TEST_F(VersionTest, TheExecutablesBlockGivesItsProductVersion) {
    win32::sim::setExecutableProductVersion(std::array<WORD, 4>{12, 9, 3, 1});
    // The starting value is not zero so that the check below can tell that the call really wrote
    // 0.
    DWORD handle = 99;
    const DWORD size = GetFileVersionInfoSizeW(Executable().c_str(), &handle);
    // The block holds more than the fixed part, so its size must be larger. The assertion also
    // stops the test before a size of 0 could wrap round in size - 1.
    ASSERT_GT(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(handle, 0u);
    std::vector<unsigned char> block(size);
    EXPECT_EQ(GetFileVersionInfoW(Executable().c_str(), 0, size - 1, block.data()), FALSE) << "too small";
    ASSERT_EQ(GetFileVersionInfoW(Executable().c_str(), 0, size, block.data()), TRUE);
    LPVOID value = nullptr;
    UINT length = 0;
    // A block that lacks the asked entry gives FALSE. The root entry "\\" is the one that leads to
    // the fixed part.
    EXPECT_EQ(VerQueryValueW(block.data(), L"\\StringFileInfo", &value, &length), FALSE);
    ASSERT_EQ(VerQueryValueW(block.data(), L"\\", &value, &length), TRUE);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    // The pointer leads into the block, so the vector must stay alive and unchanged while the
    // fields are read.
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(9, 12));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 3));
}

TEST_F(VersionTest, WithoutABlockOrForAnyOtherFileThereIsNone) {
    EXPECT_EQ(GetFileVersionInfoSizeW(Executable().c_str(), nullptr), 0u) << "none at the start";
    // With a version now set for the executable, the refusals below come from the other path and
    // not from a missing version.
    win32::sim::setExecutableProductVersion(std::array<WORD, 4>{1, 2, 3, 4});
    EXPECT_EQ(GetFileVersionInfoSizeW(L"/usr/bin/other", nullptr), 0u);
    unsigned char block[64] = {};
    EXPECT_EQ(GetFileVersionInfoW(L"/usr/bin/other", 0, sizeof block, block), FALSE);
    LPVOID value = nullptr;
    // The buffer was never filled with version data, so the query must refuse it instead of
    // handing out a pointer into it.
    EXPECT_EQ(VerQueryValueW(block, L"\\", &value, nullptr), FALSE) << "no block of the stand-in's";
    // Setting no value takes the block away again, and the size falls back to 0 as at the start.
    win32::sim::setExecutableProductVersion(std::nullopt);
    EXPECT_EQ(GetFileVersionInfoSizeW(Executable().c_str(), nullptr), 0u);
}

}  // namespace
