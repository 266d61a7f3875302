/*
 * Checks the registry calls against the simulated tree: names and case, access rights, creation,
 * buffer sizes, closed handles and the journal. Tests mostly fill the tree through the sim's own
 * functions, which need no handle, then go through the Win32 calls, and look at the outcome
 * through the return codes or again through the sim. The helpers of the fixture shorten opening,
 * writing and reading. The tree, the list of openings and the journal are shared state of the
 * simulation, so the counts in the tests hold only if nothing else was called before.
 */
#include "win32/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "win32/registrysim.h"
#include "win32/sim.h"

namespace {

constexpr const wchar_t* kQuelvoKey = L"SOFTWARE\\Korvath\\Korvath Quelvo";
constexpr const wchar_t* kPortKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\LogPlayerPort";

class RegistryTest : public SimDesktopTest {
protected:
    // Opens the key with the access, or gives null with the result in `status`.
    static HKEY Open(const wchar_t* path, REGSAM access, LSTATUS* status = nullptr) {
        HKEY key = nullptr;
        // Paths are relative to HKEY_CURRENT_USER, and an empty path opens that root itself under
        // a new handle.
        const LSTATUS result = RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, access, &key);
        if (status != nullptr) {
            *status = result;
        }
        return key;
    }

    static LSTATUS SetText(HKEY key, const wchar_t* name, const std::wstring& text) {
        // The size is in bytes and includes the terminating null: \"x\" is stored as 2 *
        // sizeof(wchar_t) bytes.
        return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

    // The text of the value, or the failing result as text ("#2").
    static std::wstring QueryText(HKEY key, const wchar_t* name) {
        // Holds 63 characters and the null; a longer text would come back as the failure
        // ERROR_MORE_DATA instead of being cut.
        wchar_t buffer[64] = {};
        // Goes in as the room in the buffer in bytes and comes out as the size of the value.
        DWORD size = sizeof buffer;
        DWORD type = REG_NONE;
        const LSTATUS status =
            RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
        if (status != ERROR_SUCCESS) {
            // Turning the code into text lets a test expect a value or a failure with the same
            // comparison.
            return L"#" + std::to_wstring(status);
        }
        EXPECT_EQ(type, REG_SZ);
        return buffer;
    }
};

TEST_F(RegistryTest, TheEmptyOrNullValueNameIsTheKeysDefaultValue) {
    // Setting a value also makes the keys on its path, so kQuelvoKey exists from here on without a
    // value of its own.
    win32::sim::setRegistryValue(kPortKey, L"", L"50000");
    win32::sim::setRegistryValue(kPortKey, L"Other", L"x");
    const HKEY key = Open(kPortKey, KEY_READ);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(QueryText(key, L""), L"50000");
    EXPECT_EQ(QueryText(key, nullptr), L"50000");
    EXPECT_EQ(QueryText(key, L"other"), L"x");  // value names ignore ASCII case
    // 2 is ERROR_FILE_NOT_FOUND, the same code that a missing key gives.
    EXPECT_EQ(QueryText(key, L"Missing"), L"#2");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    const HKEY bare = Open(kQuelvoKey, KEY_READ);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(QueryText(bare, L""), L"#2");  // a key without a default value
    RegCloseKey(bare);
}

TEST_F(RegistryTest, KeyPathsIgnoreCaseAndMissingKeysAreNotFound) {
    win32::sim::setRegistryValue(kPortKey, L"", L"1");
    LSTATUS status = ERROR_SUCCESS;
    const HKEY key = Open(L"software\\KORVATH\\korvath quelvo\\logplayerport", KEY_READ, &status);
    EXPECT_EQ(status, ERROR_SUCCESS);
    EXPECT_EQ(QueryText(key, L""), L"1");
    RegCloseKey(key);

    // The handle is null and the code tells why; status is overwritten by each call, so the
    // earlier success cannot hide this one.
    EXPECT_EQ(Open(L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone", KEY_READ, &status), nullptr);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, AHandleDoesOnlyWhatItsAccessAllows) {
    win32::sim::setRegistryValue(kPortKey, L"", L"45678");
    const struct {
        REGSAM access;
        LSTATUS read;
        LSTATUS write;
    } cases[] = {
        {KEY_READ, ERROR_SUCCESS, ERROR_ACCESS_DENIED},
        {KEY_QUERY_VALUE, ERROR_SUCCESS, ERROR_ACCESS_DENIED},
        {KEY_WRITE, ERROR_ACCESS_DENIED, ERROR_SUCCESS},
        {KEY_ALL_ACCESS, ERROR_SUCCESS, ERROR_SUCCESS},
        {KEY_NOTIFY, ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        const HKEY key = Open(kPortKey, c.access);
        // Opening succeeds even for KEY_NOTIFY; the rights are checked later, at each read or
        // write.
        ASSERT_NE(key, nullptr) << c.access;
        DWORD size = 0;
        // Asking for the size alone already needs the right to read the value.
        EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, nullptr, nullptr, &size), c.read) << c.access;
        // Writes the text that is already there, so the rows do not affect each other whether the
        // write is allowed or refused.
        EXPECT_EQ(SetText(key, L"", L"45678"), c.write) << c.access;
        RegCloseKey(key);
    }
}

TEST_F(RegistryTest, AKeyLimitedByPolicyRefusesAllAccessButOpensForReading) {
    win32::sim::setRegistryValue(kPortKey, L"", L"50000");
    // The limit is the most that may be asked for: KEY_ALL_ACCESS goes beyond KEY_READ, so the
    // whole opening is refused and not cut down to what is allowed.
    win32::sim::limitRegistryKeyAccess(kPortKey, KEY_READ);

    LSTATUS status = ERROR_SUCCESS;
    EXPECT_EQ(Open(kPortKey, KEY_ALL_ACCESS, &status), nullptr);
    EXPECT_EQ(status, ERROR_ACCESS_DENIED);
    const HKEY key = Open(kPortKey, KEY_READ, &status);
    EXPECT_EQ(status, ERROR_SUCCESS);
    EXPECT_EQ(QueryText(key, L""), L"50000");
    RegCloseKey(key);

    const std::vector<win32::sim::RegistryOpening> openings = win32::sim::registryOpenings();
    // The refused opening is recorded as well as the granted one, in the order of the calls;
    // setting the value and the limit through the sim adds none.
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0].path, kPortKey);
    EXPECT_EQ(openings[0].access, KEY_ALL_ACCESS);
    EXPECT_EQ(openings[0].result, ERROR_ACCESS_DENIED);
    EXPECT_EQ(openings[1].access, KEY_READ);
    EXPECT_EQ(openings[1].result, ERROR_SUCCESS);
}

TEST_F(RegistryTest, CreatingMakesTheMissingKeysAndSaysWhetherItDid) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone", 0,
                              nullptr, 0, KEY_WRITE, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    // The new key's parents did not exist either, so one call made the whole path.
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(SetText(key, L"", L"true"), ERROR_SUCCESS);
    RegCloseKey(key);
    // Read through the sim, because the handle was opened with KEY_WRITE and could not have read
    // it.
    EXPECT_EQ(win32::sim::registryValue(L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone", L""),
              L"true");

    ASSERT_EQ(
        RegCreateKeyExW(HKEY_CURRENT_USER, kQuelvoKey, 0, nullptr, 0, KEY_READ, nullptr, &key, &disposition),
        ERROR_SUCCESS);
    // kQuelvoKey was made on the way to the key above, so this call finds it and only opens it.
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    // Below an opened key, a new sub-key needs KEY_CREATE_SUB_KEY on it.
    HKEY child = nullptr;
    EXPECT_EQ(RegCreateKeyExW(key, L"New", 0, nullptr, 0, KEY_WRITE, nullptr, &child, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(child, nullptr);
    // The same parent handle with KEY_READ is enough here, because the sub-key exists and nothing
    // has to be made.
    EXPECT_EQ(RegCreateKeyExW(key, L"QuelvoSecurePhone", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(QueryText(child, L""), L"true");
    RegCloseKey(child);
    RegCloseKey(key);
}

TEST_F(RegistryTest, ReadingGivesTheSizeFirstAndRefusesASmallBuffer) {
    win32::sim::setRegistryValue(kPortKey, L"", L"45678");
    const HKEY key = Open(kPortKey, KEY_READ);
    // Five digits and the terminating null, counted in bytes.
    const DWORD needed = 6 * sizeof(wchar_t);
    DWORD size = 0;
    // A null buffer with a size pointer is a question for the size and succeeds.
    EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, needed);

    wchar_t small[3] = {L'a', L'b', L'c'};
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), &size),
              ERROR_MORE_DATA);
    // The failing call still reports the size needed, so a caller can make room and ask again.
    EXPECT_EQ(size, needed);
    EXPECT_EQ(small[0], L'a');  // nothing written

    // A buffer without a size cannot be checked for room, so it is refused outright.
    EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), nullptr),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(RegistryTest, OnlyTextValuesAreWritten) {
    const HKEY key = Open(L"", KEY_ALL_ACCESS);  // the root itself, opened again
    ASSERT_NE(key, nullptr);
    const DWORD number = 7;
    EXPECT_EQ(RegSetValueExW(key, L"Number", 0, 4, reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_INVALID_PARAMETER);
    // The refused write must not leave an empty value behind either.
    EXPECT_EQ(win32::sim::registryValue(L"", L"Number"), std::nullopt);
    RegCloseKey(key);
}

TEST_F(RegistryTest, AClosedKeyIsNoLongerAKey) {
    const HKEY key = Open(L"", KEY_ALL_ACCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A second close is an error and not ignored, so a handle closed twice shows up in a test.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(SetText(key, L"", L"x"), ERROR_INVALID_HANDLE);
    // 6 is ERROR_INVALID_HANDLE.
    EXPECT_EQ(QueryText(key, L""), L"#6");
    HKEY child = nullptr;
    EXPECT_EQ(RegOpenKeyExW(key, L"SOFTWARE", 0, KEY_READ, &child), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);  // the predefined root stays open
}

TEST_F(RegistryTest, TheJournalNamesTheAccessAskedForAndNeverTheData) {
    win32::sim::setRegistryValue(kPortKey, L"", L"45678");
    const HKEY key = Open(kPortKey, KEY_READ);
    QueryText(key, L"");
    // Refused, as the key was opened for reading, but the attempt must still have its line, and
    // without the text.
    SetText(key, L"", L"secret-text");
    RegCloseKey(key);

    const std::vector<std::string> lines = win32::sim::journalTexts();
    // One line each for opening, reading, writing and closing; setRegistryValue leaves none.
    ASSERT_EQ(lines.size(), 4u);
    // Only the start is compared, because the handle's number follows and may differ.
    EXPECT_EQ(lines[0].rfind("RegOpenKeyExW(HKEY_CURRENT_USER, \"SOFTWARE\\\\Korvath\\\\Korvath "
                             "Quelvo\\\\LogPlayerPort\", KEY_READ) -> ERROR_SUCCESS (0x",
                             0),
              0u)
        << lines[0];
    EXPECT_NE(lines[1].find("RegQueryValueExW("), std::string::npos);
    EXPECT_NE(lines[2].find("-> ERROR_ACCESS_DENIED"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("RegCloseKey("), std::string::npos);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("45678"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-text"), std::string::npos) << line;
    }

    Open(kPortKey, KEY_QUERY_VALUE | KEY_SET_VALUE);
    // An access that is no named combination is written as its parts, joined by a bar.
    EXPECT_NE(win32::sim::journalTexts().back().find(", KEY_QUERY_VALUE|KEY_SET_VALUE)"), std::string::npos);
}

TEST_F(RegistryTest, ResetEmptiesTheTree) {
    win32::sim::setRegistryValue(kPortKey, L"", L"45678");
    const HKEY key = Open(kPortKey, KEY_READ);
    // Called with the key still open, to show that a reset ends the handles along with the tree.
    win32::sim::reset();
    EXPECT_EQ(win32::sim::registryValue(kPortKey, L""), std::nullopt);
    EXPECT_TRUE(win32::sim::registryOpenings().empty());
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

}  // namespace
