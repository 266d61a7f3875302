#pragma once
// The simulated framework's manual connection settings: a test or the simulated client
// lists the account types with their servers and presets the current one; every change
// the plug-in writes is kept in one journal, in order, so that a test sees what was
// written and in which order. Used by tests and the simulated client, never by the
// plug-in.

#include <memory>
#include <string>
#include <vector>

#include "qarn/manualconnectionsettings.h"
#include "qarn/simcalljournal.h"

namespace QarnUnified::sim {

using SettingsJournal = std::shared_ptr<SimCallJournal>;

class SimManualServer final : public ManualServer {
public:
    SimManualServer(SettingsJournal journal, std::string label, std::string address, bool required);

    std::string GetLabel() const override { return m_label; }
    std::string GetAddress() const override { return m_address; }
    // Journal: ManualServer.SetAddress("LABEL", "ADDRESS").
    void SetAddress(const std::string& address) override;
    bool IsRequired() const override { return m_required; }

private:
    SettingsJournal m_journal;
    std::string m_label;
    std::string m_address;
    bool m_required;
};

class SimManualAccount final : public ManualAccount {
public:
    SimManualAccount(SettingsJournal journal, std::int32_t type, std::string name, bool usesDefaultServers);

    std::int32_t GetType() const override { return m_type; }
    std::string GetName() const override { return m_name; }
    bool UsesDefaultServers() const override { return m_usesDefaultServers; }
    // Journal: ManualAccount.SetUseDefaultServers(TYPE, true|false).
    void SetUseDefaultServers(bool useDefault) override;
    std::shared_ptr<Servers> GetServers() const override;

    // --- Simulation controls ---------------------------------------------------------
    std::shared_ptr<SimManualServer> addServer(std::string label, std::string address, bool required);

private:
    SettingsJournal m_journal;
    std::int32_t m_type;
    std::string m_name;
    bool m_usesDefaultServers;
    std::vector<std::shared_ptr<SimManualServer>> m_servers;
};

class SimManualConnectionSettings final : public ManualConnectionSettings {
public:
    SimManualConnectionSettings();

    std::shared_ptr<ManualAccount> GetCurrentAccount() const override { return m_current; }
    // Journal: ManualConnectionSettings.SetCurrentAccount(TYPE), or (none) for automatic.
    void SetCurrentAccount(std::shared_ptr<ManualAccount> account) override;
    std::shared_ptr<Accounts> GetAccounts() const override;

    // --- Simulation controls ---------------------------------------------------------
    // Offers another account type, after the others.
    std::shared_ptr<SimManualAccount> addAccount(std::int32_t type, std::string name,
                                                 bool usesDefaultServers);
    // The account type chosen before the plug-in looks (empty: automatic); not journalled.
    void presetCurrentAccount(std::shared_ptr<ManualAccount> account) { m_current = std::move(account); }
    std::vector<std::string> journal() const { return m_journal->lines(); }
    void clearJournal() { m_journal->clear(); }

private:
    SettingsJournal m_journal;
    std::vector<std::shared_ptr<SimManualAccount>> m_accounts;
    std::shared_ptr<ManualAccount> m_current;
};

}  // namespace QarnUnified::sim
