// What a reset of the client's data uses of the library: the UI log's purge and the
// deletion of a registry key with all below it.

#include <gtest/gtest.h>

#include <string>

#include "quelvoutils/logger.h"
#include "quelvoutils/registryutils.h"
#include "quelvoutils/sim.h"
#include "support/simdesktoptest.h"
#include "win32/registrysim.h"
#include "win32/sim.h"

namespace {

using quelvoutils::RegistryUtils;

// This key is the parent of the one below, which lets the tests check that deleting the child
// leaves the parent's values alone.
constexpr const wchar_t* kQuelvoKey = L"SOFTWARE\\Korvath\\Korvath Quelvo";
constexpr const wchar_t* kSecurePhoneKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone";

class ResetSupportTest : public SimDesktopTest {};

// One flush against two purges: with unequal numbers, a mix-up of the two counters would show.
TEST_F(ResetSupportTest, PurgesAreCountedApartFromFlushes) {
    quelvoutils::Logger::UILogFlush();
    quelvoutils::Logger::UILogPurge();
    quelvoutils::Logger::UILogPurge();
    EXPECT_EQ(quelvoutils::sim::uiLogFlushes(), 1u);
    EXPECT_EQ(quelvoutils::sim::uiLogPurges(), 2u);
    quelvoutils::sim::reset();
    EXPECT_EQ(quelvoutils::sim::uiLogPurges(), 0u);
}

TEST_F(ResetSupportTest, RegDelnodeDeletesTheKeyWithAllBelowIt) {
    win32::sim::setRegistryValue(kSecurePhoneKey, L"", L"1");
    // In Windows, RegDeleteKey refuses a key that has subkeys, so a child key is planted to show
    // that the whole tree goes.
    win32::sim::setRegistryValue(std::wstring(kSecurePhoneKey) + L"\\Certificate", L"Thumb", L"ab");
    win32::sim::setRegistryValue(kQuelvoKey, L"LogPlayerPort", L"4455");
    EXPECT_EQ(RegistryUtils::RegDelnode(HKEY_CURRENT_USER, kSecurePhoneKey), ERROR_SUCCESS);
    EXPECT_FALSE(win32::sim::registryValue(kSecurePhoneKey, L""));
    EXPECT_FALSE(win32::sim::registryValue(std::wstring(kSecurePhoneKey) + L"\\Certificate", L"Thumb"));
    // The deletion stays within the named key: a value of its parent survives.
    EXPECT_EQ(win32::sim::registryValue(kQuelvoKey, L"LogPlayerPort"), L"4455");
    // Deleting a key that is already gone is reported as an error of its own, so a caller that
    // only wants it absent must accept this code as well.
    EXPECT_EQ(RegistryUtils::RegDelnode(HKEY_CURRENT_USER, kSecurePhoneKey), ERROR_FILE_NOT_FOUND);
}

// An empty subkey would name the root itself. It is turned down as an invalid parameter, and the
// values below the root stay.
TEST_F(ResetSupportTest, RegDelnodeNeverEmptiesTheRoot) {
    win32::sim::setRegistryValue(kQuelvoKey, L"LogPlayerPort", L"4455");
    EXPECT_EQ(RegistryUtils::RegDelnode(HKEY_CURRENT_USER, L""), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(win32::sim::registryValue(kQuelvoKey, L"LogPlayerPort"), L"4455");
}

// The refusal reaches the caller as ERROR_ACCESS_DENIED, and the key's value is still there
// afterwards, so a failed call does not leave the key half emptied.
TEST_F(ResetSupportTest, RegDelnodeOfAKeyThatRefusesDeletionDeletesNothing) {
    win32::sim::setRegistryValue(kSecurePhoneKey, L"", L"1");
    win32::sim::limitRegistryKeyAccess(kSecurePhoneKey, KEY_READ);
    EXPECT_EQ(RegistryUtils::RegDelnode(HKEY_CURRENT_USER, kSecurePhoneKey), ERROR_ACCESS_DENIED);
    EXPECT_EQ(win32::sim::registryValue(kSecurePhoneKey, L""), L"1");
}

}  // namespace
