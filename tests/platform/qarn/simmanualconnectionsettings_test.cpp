// The simulated manual connection settings: what the plug-in reads back, and the journal
// of what it wrote, in order.

#include "qarn/simmanualconnectionsettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QarnUnified::sim::SimManualConnectionSettings;

TEST(SimManualConnectionSettingsTest, OffersItsAccountsWithTheirServersInOrder) {
    SimManualConnectionSettings settings;
    // The account comes back as a shared pointer, so servers can be added after the account is
    // already part of the settings.
    const auto phone = settings.addAccount(2001, "Phone service", false);
    phone->addServer("Login server", "sip.example.com", true);
    // An optional server may have an empty address and is still listed.
    phone->addServer("Backup server", "", false);
    settings.addAccount(2100, "Hidden service", true);
    // Sets the starting choice from the test's side, unlike SetCurrentAccount, which stands for a
    // write by the plug-in and is journalled.
    settings.presetCurrentAccount(phone);

    const auto accounts = settings.GetAccounts();
    // Stops the test on a wrong size, since the lines below index into the list.
    ASSERT_EQ(accounts->size(), 2u);
    EXPECT_EQ((*accounts)[0]->GetType(), 2001);
    EXPECT_EQ((*accounts)[0]->GetName(), "Phone service");
    EXPECT_FALSE((*accounts)[0]->UsesDefaultServers());
    EXPECT_EQ((*accounts)[1]->GetType(), 2100);
    const auto servers = (*accounts)[0]->GetServers();
    ASSERT_EQ(servers->size(), 2u);
    EXPECT_EQ((*servers)[0]->GetLabel(), "Login server");
    EXPECT_EQ((*servers)[0]->GetAddress(), "sip.example.com");
    EXPECT_TRUE((*servers)[0]->IsRequired());
    EXPECT_FALSE((*servers)[1]->IsRequired());
    EXPECT_EQ(settings.GetCurrentAccount(), phone);
    EXPECT_TRUE(settings.journal().empty());  // presetting writes nothing
}

TEST(SimManualConnectionSettingsTest, JournalsEveryWriteInOrderAndKeepsTheValues) {
    SimManualConnectionSettings settings;
    const auto phone = settings.addAccount(2001, "Phone service", true);
    // This pointer is kept to show later that the server reached through the account's list is the
    // same object and not a copy.
    const auto login = phone->addServer("Login server", "old.example.com", true);

    phone->SetUseDefaultServers(false);
    (*phone->GetServers())[0]->SetAddress("sip.example.com");
    settings.SetCurrentAccount(phone);
    // Null is a valid choice meaning no account; it clears the current one and is journalled as
    // "(none)" inside the call's brackets.
    settings.SetCurrentAccount(nullptr);

    // An account is named by its type number and a server by its quoted label, so a line shows
    // which object was written. Adding the account and its server leaves no line.
    EXPECT_EQ(settings.journal(), (std::vector<std::string>{
                                      "ManualAccount.SetUseDefaultServers(2001, false)",
                                      "ManualServer.SetAddress(\"Login server\", \"sip.example.com\")",
                                      "ManualConnectionSettings.SetCurrentAccount(2001)",
                                      "ManualConnectionSettings.SetCurrentAccount((none))",
                                  }));
    EXPECT_FALSE(phone->UsesDefaultServers());
    EXPECT_EQ(login->GetAddress(), "sip.example.com");
    EXPECT_FALSE(settings.GetCurrentAccount());
    // Clearing empties only the record, so a test can set things up first and then check just the
    // later writes.
    settings.clearJournal();
    EXPECT_TRUE(settings.journal().empty());
}

}  // namespace
