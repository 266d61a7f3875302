/*
 * Checks reading and writing registry texts against a simulated registry. Tests plant values or
 * limit a key's access through the simulation, call RegistryUtils, then look at the stored values
 * and at the journal of key openings. A failed read shows only as an empty text, so a missing key,
 * a missing value and refused access look alike to the caller; a failed write returns false.
 */
#include "quelvoutils/registryutils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "win32/registrysim.h"

namespace {

using quelvoutils::RegistryUtils;

constexpr const wchar_t* kPortKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\LogPlayerPort";
constexpr const wchar_t* kSecurePhoneKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone";

using RegistryUtilsTest = SimDesktopTest;

// An empty value name means the key's default value. KEY_WRITE does not include the right to query
// values, so the last case gives the empty text although the value exists.
TEST_F(RegistryUtilsTest, ReadsTheTextOrGivesTheEmptyText) {
    win32::sim::setRegistryValue(kPortKey, L"", L"50000");
    win32::sim::setRegistryValue(kPortKey, L"Named", L"n");
    const struct {
        const wchar_t* key;
        const wchar_t* valueName;
        REGSAM access;
        const wchar_t* text;
    } cases[] = {
        {kPortKey, L"", KEY_READ, L"50000"},   {kPortKey, L"Named", KEY_READ, L"n"},
        {kPortKey, L"Missing", KEY_READ, L""}, {kSecurePhoneKey, L"", KEY_READ, L""},  // no such key
        {kPortKey, L"", KEY_WRITE, L""},  // cannot read with write access
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegistryUtils::readRegistryKeyStringValue(HKEY_CURRENT_USER, c.key, c.valueName, c.access),
                  c.text)
            << c.valueName << " " << c.access;
    }
}

TEST_F(RegistryUtilsTest, ReadingAPolicyKeyNeedsNoMoreThanReadAccess) {
    win32::sim::setRegistryValue(kPortKey, L"", L"50000");
    win32::sim::limitRegistryKeyAccess(kPortKey, KEY_READ);
    // Asking for more than the key grants makes the read fail as a whole: the text comes back
    // empty although KEY_READ alone would have been enough.
    EXPECT_EQ(RegistryUtils::readRegistryKeyStringValue(HKEY_CURRENT_USER, kPortKey, L"", KEY_ALL_ACCESS),
              L"");
    EXPECT_EQ(RegistryUtils::readRegistryKeyStringValue(HKEY_CURRENT_USER, kPortKey, L"", KEY_READ),
              L"50000");
    const std::vector<win32::sim::RegistryOpening> openings = win32::sim::registryOpenings();
    // The refused attempt is journalled too, so the successful one is at index 1. The size is
    // asserted first because indexing past the end is undefined.
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[1].access, KEY_READ);
}

TEST_F(RegistryUtilsTest, ATextStoredWithoutItsTerminatorStillEnds) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kPortKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring text = L"123";
    // The raw call lets the test choose the byte count: three characters and no terminating null.
    // The registry stores such data as given, so the reader has to end the text itself.
    RegSetValueExW(key, L"", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                   static_cast<DWORD>(text.size() * sizeof(wchar_t)));
    RegCloseKey(key);
    EXPECT_EQ(RegistryUtils::readRegistryKeyStringValue(HKEY_CURRENT_USER, kPortKey, L"", KEY_READ), L"123");
}

TEST_F(RegistryUtilsTest, WritingCreatesTheKeyWithTheAccessGiven) {
    EXPECT_TRUE(RegistryUtils::setRegistryKeyStringValue(HKEY_CURRENT_USER, kSecurePhoneKey, L"", L"true",
                                                         KEY_WRITE));
    EXPECT_EQ(win32::sim::registryValue(kSecurePhoneKey, L""), L"true");
    // An empty text is a valid value: it replaces "true" and the write succeeds.
    EXPECT_TRUE(
        RegistryUtils::setRegistryKeyStringValue(HKEY_CURRENT_USER, kSecurePhoneKey, L"", L"", KEY_WRITE));
    EXPECT_EQ(win32::sim::registryValue(kSecurePhoneKey, L""), L"");

    const std::vector<win32::sim::RegistryOpening> openings = win32::sim::registryOpenings();
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_TRUE(openings[0].created);
    // 0x20006 is the value of KEY_WRITE, so the caller's access reached the opening with no rights
    // added.
    EXPECT_EQ(openings[0].access, 0x20006u);
    // The second write found the key that the first one had created.
    EXPECT_FALSE(openings[1].created);

    // KEY_READ does not include the right to set values, so this write fails even on a key without
    // limits. The next one asks for the right access but the key no longer grants it.
    EXPECT_FALSE(
        RegistryUtils::setRegistryKeyStringValue(HKEY_CURRENT_USER, kSecurePhoneKey, L"", L"x", KEY_READ));
    win32::sim::limitRegistryKeyAccess(kSecurePhoneKey, KEY_READ);
    EXPECT_FALSE(
        RegistryUtils::setRegistryKeyStringValue(HKEY_CURRENT_USER, kSecurePhoneKey, L"", L"x", KEY_WRITE));
    // Neither failed write touched the empty text stored before.
    EXPECT_EQ(win32::sim::registryValue(kSecurePhoneKey, L""), L"");
}

}  // namespace
