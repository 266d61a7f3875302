/*
 * Runs the shell's file deletion, PathRemoveBackslashW and _waccess_s against real files and
 * checks both the returned codes and what is left on disk. The fixture gives a test its own folder
 * under the temporary directory, empty at the start and removed at the end. Delete wraps
 * SHFileOperationW for a single path, so the tests can state a path and an expected code. The
 * backslash test edits text in memory only and needs no folder.
 */
#include "win32/shellfileoperation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/simdesktoptest.h"

namespace {

namespace fs = std::filesystem;

class ShellFileOperationTest : public SimDesktopTest {
protected:
    // The folder name joins the random seed and the test name, which keeps the tests of this
    // fixture apart. The same name can come up again in a later run, so anything left under it is
    // removed before the folder is created.
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_root = fs::temp_directory_path() /
                 ("shellfileop-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override {
        fs::remove_all(m_root);
        SimDesktopTest::TearDown();
    }
    // The temporary stream is closed at the end of the statement, so the file exists with its one
    // byte when the function returns.
    static void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
    // Deletes the one path, as the double-terminated list FO_DELETE takes.
    static int Delete(const std::wstring& path) {
        // One null is appended by hand and c_str() supplies the second, which ends the list. For
        // "/a" the buffer reads '/', 'a', 0, 0; without the extra null the shell would read past
        // the string in search of more paths.
        std::wstring list = path;
        list.push_back(L'\0');
        SHFILEOPSTRUCTW operation;
        operation.wFunc = FO_DELETE;
        operation.pFrom = list.c_str();
        // These flags suppress progress, questions and error boxes, so that a failure shows up
        // only in the returned code.
        operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
        return SHFileOperationW(&operation);
    }

    fs::path m_root;
};

TEST_F(ShellFileOperationTest, DeletingAFolderRemovesWhatItHoldsAndOnlyTheLinksItHoldsNotTheirTargets) {
    const fs::path data = m_root / "data";
    const fs::path elsewhere = m_root / "elsewhere";
    fs::create_directories(data / "Cache");
    fs::create_directories(elsewhere);
    Touch(data / "cleanup.dat");
    Touch(data / "Cache" / "page");
    Touch(elsewhere / "keep");
    // The link sits inside the folder to be deleted and points outside it. A deletion that
    // followed it would take "keep" along.
    fs::create_directory_symlink(elsewhere, data / "linked");
    EXPECT_EQ(Delete(data.wstring()), 0);
    EXPECT_FALSE(fs::exists(data));
    EXPECT_TRUE(fs::exists(elsewhere / "keep"));
}

TEST_F(ShellFileOperationTest, AFolderThatIsALinkIsRemovedAsTheLinkOnly) {
    const fs::path target = m_root / "target";
    fs::create_directories(target);
    Touch(target / "keep");
    fs::create_directory_symlink(target, m_root / "link");
    EXPECT_EQ(Delete((m_root / "link").wstring()), 0);
    // symlink_status looks at the link itself. A plain exists would follow the link, and would
    // also report false for a link left behind with its target gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "link")));
    EXPECT_TRUE(fs::exists(target / "keep"));
}

TEST_F(ShellFileOperationTest, WhatCannotBeDeletedIsRefusedWithItsCode) {
    EXPECT_EQ(Delete((m_root / "missing").wstring()), DE_FILE_NOT_FOUND);
    // The root and a relative path are refused as access denied, a different code from that of a
    // missing file.
    EXPECT_EQ(Delete(L"/"), DE_ACCESS_DENIED);
    EXPECT_EQ(Delete(L"relative/folder"), DE_ACCESS_DENIED);
    SHFILEOPSTRUCTW copy;
    copy.wFunc = FO_COPY;
    // The literal has its written null and the one the compiler adds, so the list is properly
    // ended and the refusal comes from FO_COPY, not from a malformed path.
    copy.pFrom = L"/tmp\0";
    EXPECT_EQ(SHFileOperationW(&copy), DE_INVALID_PARAMETER);
    EXPECT_EQ(SHFileOperationW(nullptr), DE_INVALID_PARAMETER);
}

TEST(PathRemoveBackslashTest, OneTrailingSeparatorGoesUnlessThePathIsARoot) {
    struct Case {
        std::wstring path;
        std::wstring after;
    };
    // Only one separator goes per call, so "/data//" becomes "/data/". The root "/" stays whole,
    // and an empty path stays empty.
    const std::vector<Case> cases = {
        {L"/data/cache/", L"/data/cache"},
        {L"/data/cache", L"/data/cache"},
        {L"/data//", L"/data/"},
        {L"C:\\data\\", L"C:\\data"},
        {L"/", L"/"},
        {L"", L""},
    };
    for (Case test : cases) {
        // The function shortens the text in place, so it needs a writable buffer with its own
        // terminator. For the empty path the buffer holds just that terminator.
        std::vector<wchar_t> buffer(test.path.begin(), test.path.end());
        buffer.push_back(L'\0');
        PathRemoveBackslashW(buffer.data());
        EXPECT_EQ(std::wstring(buffer.data()), test.after) << std::string(test.path.begin(), test.path.end());
    }
    EXPECT_EQ(PathRemoveBackslashW(nullptr), nullptr);
}

// The result is the error code itself, with 0 for success. Mode 0 asks whether the file exists and
// 6 asks for reading and writing; 1 is not a valid mode and gives EINVAL even though the file
// exists.
TEST_F(ShellFileOperationTest, AccessIsAnsweredAsTheCLibraryAnswersIt) {
    Touch(m_root / "file");
    EXPECT_EQ(_waccess_s((m_root / "file").wstring().c_str(), 0), 0);
    EXPECT_EQ(_waccess_s((m_root / "file").wstring().c_str(), 6), 0);
    EXPECT_EQ(_waccess_s((m_root / "missing").wstring().c_str(), 0), ENOENT);
    EXPECT_EQ(_waccess_s(nullptr, 0), EINVAL);
    EXPECT_EQ(_waccess_s((m_root / "file").wstring().c_str(), 1), EINVAL);
}

}  // namespace
