// The simulated system service's sign-in with credentials: stored records by
// authenticator, and sign-ins recorded without their password.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qarn/simsystemservice.h"

namespace {

TEST(SimSignIn, StoredCredentialsAreKeptByAuthenticator) {
    QarnUnified::sim::SimSystemService system;
    EXPECT_EQ(system.getStoredCredentials(1201), nullptr);
    auto stored = std::make_shared<QarnUnified::StoredCredentials>();
    stored->userName = "alice";
    stored->verified = true;
    system.setStoredCredentials(1201, stored);
    // The assert ends the test when the record is missing, since the next line reads through the
    // returned pointer.
    ASSERT_NE(system.getStoredCredentials(1201), nullptr);
    EXPECT_EQ(system.getStoredCredentials(1201)->userName, "alice");
    // Records do not spill over: storing under 1201 leaves 1200 answering null, just like an
    // authenticator never stored.
    EXPECT_EQ(system.getStoredCredentials(1200), nullptr);
    // Storing null is how a record is withdrawn; the getter then answers as it did at the start.
    system.setStoredCredentials(1201, nullptr);
    EXPECT_EQ(system.getStoredCredentials(1201), nullptr);
}

TEST(SimSignIn, SignInsAreRecordedWithoutThePassword) {
    QarnUnified::sim::SimSystemService system;
    system.signInWithPassword("alice", "secret-pw", 1201, false);
    system.signInWithStoredPassword("bob", 1200, true);
    EXPECT_EQ(system.calls(), (std::vector<std::string>{
                                  "SystemService.signInWithPassword(\"alice\", a password, 1201, false)",
                                  "SystemService.signInWithStoredPassword(\"bob\", 1200, true)"}));
    // Two sign-ins were made, but the count is 1: signing in "bob" with a stored password involves
    // no typed one.
    EXPECT_EQ(system.typedPasswordSignIns(), 1u);
    // The typed password can be checked only by comparison here, as the recorded call says just "a
    // password".
    EXPECT_TRUE(system.signInPasswordEquals("secret-pw"));
    EXPECT_FALSE(system.signInPasswordEquals("other"));
}

TEST(SimSignIn, AnEnteredAddressForgetsTheStoredCredentialsAndProvidersAreKeptByKey) {
    QarnUnified::sim::SimSystemService system;
    system.setStoredCredentials(1201, std::make_shared<QarnUnified::StoredCredentials>());
    system.clearCredentialsAndSetEmailAddress("ann@example.com");
    EXPECT_EQ(system.getStoredCredentials(1201), nullptr);
    EXPECT_EQ(system.getEmailAddress(), "ann@example.com");
    // The list holds this one call although a record was stored before it, so preparing the
    // service with setStoredCredentials leaves no entry.
    EXPECT_EQ(system.calls(), std::vector<std::string>{
                                  "SystemService.clearCredentialsAndSetEmailAddress(\"ann@example.com\")"});

    EXPECT_EQ(system.getSignInProvider(system.getLifeCycle()->getSignInProviderKey()), nullptr);
    system.setSignInProvider(3, true);
    system.setSignInProvider(4, false);
    // The key is set through lifeCycle() and read back through getLifeCycle(), so both must reach
    // the same state.
    system.lifeCycle()->setSignInProviderKey(3);
    const int key = system.getLifeCycle()->getSignInProviderKey();
    ASSERT_NE(system.getSignInProvider(key), nullptr);
    EXPECT_TRUE(system.getSignInProvider(key)->usesBrowserSignIn());
    EXPECT_FALSE(system.getSignInProvider(4)->usesBrowserSignIn());
}

}  // namespace
