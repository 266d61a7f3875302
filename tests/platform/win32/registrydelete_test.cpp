// Deleting a key with all below it: what goes and what stays, the access it needs, and
// handles left open on a deleted key.

#include "win32/registrydelete.h"

#include <gtest/gtest.h>

#include <string>

#include "support/simdesktoptest.h"
#include "win32/registrysim.h"
#include "win32/sim.h"

namespace {

constexpr const wchar_t* kQuelvoKey = L"SOFTWARE\\Korvath\\Korvath Quelvo";
constexpr const wchar_t* kSecurePhoneKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone";

class RegistryDeleteTest : public SimDesktopTest {
protected:
    // Builds the key to delete with a value of its own and one two levels further down, and beside
    // it a value and a sub-key of the parent that have to survive.
    void SetUp() override {
        SimDesktopTest::SetUp();
        win32::sim::setRegistryValue(kSecurePhoneKey, L"", L"1");
        // Certificates holds no value itself; it exists only as a step on the path to Phone.
        win32::sim::setRegistryValue(std::wstring(kSecurePhoneKey) + L"\\Certificates\\Phone", L"Thumb",
                                     L"ab");
        win32::sim::setRegistryValue(kQuelvoKey, L"LogPlayerPort", L"4455");
        win32::sim::setRegistryValue(std::wstring(kQuelvoKey) + L"\\Other", L"Kept", L"yes");
    }
};

TEST_F(RegistryDeleteTest, DeletesTheKeyWithAllBelowItAndLeavesItsNeighbours) {
    // Written in lower case, as the path to delete is matched without regard to case, like a path
    // to open.
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, L"software\\korvath\\korvath quelvo\\quelvosecurephone"),
              ERROR_SUCCESS);
    EXPECT_FALSE(win32::sim::registryValue(kSecurePhoneKey, L""));
    EXPECT_FALSE(
        win32::sim::registryValue(std::wstring(kSecurePhoneKey) + L"\\Certificates\\Phone", L"Thumb"));
    EXPECT_EQ(win32::sim::registryValue(kQuelvoKey, L"LogPlayerPort"), L"4455");
    EXPECT_EQ(win32::sim::registryValue(std::wstring(kQuelvoKey) + L"\\Other", L"Kept"), L"yes");
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kSecurePhoneKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // Deleting again fails, so a caller that only wants the key gone has to accept this code too.
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, kSecurePhoneKey), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryDeleteTest, WithoutASubKeyEmptiesTheOpenedKeyButKeepsIt) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kQuelvoKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    // A null sub-key means the content of the opened key: its values and the keys below go, but
    // the key itself stays, and so the handle can still be closed.
    EXPECT_EQ(RegDeleteTreeW(key, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_FALSE(win32::sim::registryValue(kQuelvoKey, L"LogPlayerPort"));
    EXPECT_FALSE(win32::sim::registryValue(kSecurePhoneKey, L""));
    // Opening succeeds though values and sub-keys are gone, which tells an emptied key from a
    // deleted one.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kQuelvoKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

struct AccessCase {
    const char* name;
    // Rights of the handle on the parent key, from which the delete is started.
    REGSAM handleAccess;
    const wchar_t* limitedKey;  // a key that refuses DELETE, or null
    LSTATUS result;
};

class RegistryDeleteAccessTest : public RegistryDeleteTest,
                                 public ::testing::WithParamInterface<AccessCase> {};

// The expected result also decides the state afterwards: on success both values are gone, on a
// refusal both are still there. A tree deleted halfway would fail one of the two checks.
TEST_P(RegistryDeleteAccessTest, DeletesAllOrNothing) {
    if (GetParam().limitedKey != nullptr) {
        // KEY_READ and KEY_WRITE together still lack DELETE. The limit lies on the key to delete
        // or on one below it, so opening the parent next is not affected.
        win32::sim::limitRegistryKeyAccess(GetParam().limitedKey, KEY_READ | KEY_WRITE);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kQuelvoKey, 0, GetParam().handleAccess, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTreeW(key, L"QuelvoSecurePhone"), GetParam().result);
    RegCloseKey(key);
    const bool deleted = GetParam().result == ERROR_SUCCESS;
    EXPECT_EQ(win32::sim::registryValue(kSecurePhoneKey, L"").has_value(), !deleted);
    EXPECT_EQ(win32::sim::registryValue(std::wstring(kSecurePhoneKey) + L"\\Certificates\\Phone", L"Thumb")
                  .has_value(),
              !deleted);
}

// A handle with KEY_READ is enough, while one with KEY_WRITE is refused. In the last case the key
// to delete allows it and only Certificates below refuses, yet the value at the top must survive
// too, so nothing may be removed before the whole tree has been checked.
INSTANTIATE_TEST_SUITE_P(
    Access, RegistryDeleteAccessTest,
    ::testing::Values(AccessCase{"readAccess", KEY_READ, nullptr, ERROR_SUCCESS},
                      AccessCase{"writeOnly", KEY_WRITE, nullptr, ERROR_ACCESS_DENIED},
                      AccessCase{"targetRefusesDelete", KEY_READ, kSecurePhoneKey, ERROR_ACCESS_DENIED},
                      AccessCase{"aKeyBelowRefusesDelete", KEY_READ,
                                 L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone\\Certificates",
                                 ERROR_ACCESS_DENIED}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Opens a key inside the tree and deletes the tree from above. The open handle does not prevent
// the delete, but reading, writing and creating through it then fail as with an invalid handle,
// although it was opened with KEY_ALL_ACCESS.
TEST_F(RegistryDeleteTest, AHandleOpenOnADeletedKeyCanOnlyBeClosed) {
    HKEY below = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, (std::wstring(kSecurePhoneKey) + L"\\Certificates").c_str(), 0,
                            KEY_ALL_ACCESS, &below),
              ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, kSecurePhoneKey), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(below, L"Thumb", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    const std::wstring text = L"x";
    EXPECT_EQ(RegSetValueExW(below, L"Thumb", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_INVALID_HANDLE);
    HKEY child = nullptr;
    EXPECT_EQ(RegCreateKeyExW(below, L"New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
              ERROR_INVALID_HANDLE);
    // Closing still succeeds, so the owner of the handle can clean up as usual; a second close of
    // an ordinary handle would fail.
    EXPECT_EQ(RegCloseKey(below), ERROR_SUCCESS);
    // The refused creation must not bring the deleted path back with a value.
    EXPECT_FALSE(win32::sim::registryValue(std::wstring(kSecurePhoneKey) + L"\\Certificates\\New", L""));
}

TEST_F(RegistryDeleteTest, IsAJournalLine) {
    // Drops whatever was recorded so far, so that the delete is the one line left.
    win32::sim::clearJournal();
    RegDeleteTreeW(HKEY_CURRENT_USER, kSecurePhoneKey);
    const auto lines = win32::sim::journalTexts();
    ASSERT_EQ(lines.size(), 1u);
    // A delete of a key with sub-keys is still a single line, and it names the path as the caller
    // gave it.
    EXPECT_EQ(lines[0],
              "RegDeleteTreeW(HKEY_CURRENT_USER, \"SOFTWARE\\\\Korvath\\\\Korvath "
              "Quelvo\\\\QuelvoSecurePhone\") -> "
              "ERROR_SUCCESS");
}

}  // namespace
