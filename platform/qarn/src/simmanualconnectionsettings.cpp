/*
 * Keeps simulated manual connection settings in memory as a tree: the settings hold accounts and
 * each account holds servers. The settings create one journal, and addAccount and addServer pass
 * it down, so calls on all three levels land in a single ordered record. The setters store the new
 * value and write a line, while the add functions build the tree without writing one.
 */
#include "qarn/simmanualconnectionsettings.h"

#include <utility>

namespace QarnUnified {

ManualServer::~ManualServer() = default;
ManualAccount::~ManualAccount() = default;
ManualConnectionSettings::~ManualConnectionSettings() = default;

namespace sim {
namespace {

// An empty text still gives a pair of quotes, so an empty address stays visible in the journal
// line.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

SimManualServer::SimManualServer(SettingsJournal journal, std::string label, std::string address,
                                 bool required)
    : m_journal(std::move(journal)),
      m_label(std::move(label)),
      m_address(std::move(address)),
      m_required(required) {}

void SimManualServer::SetAddress(const std::string& address) {
    m_address = address;
    // The label names the server in the journal because the address is the very value that
    // changes.
    m_journal->record("ManualServer.SetAddress(" + Quoted(m_label) + ", " + Quoted(address) + ")");
}

SimManualAccount::SimManualAccount(SettingsJournal journal, std::int32_t type, std::string name,
                                   bool usesDefaultServers)
    : m_journal(std::move(journal)),
      m_type(type),
      m_name(std::move(name)),
      m_usesDefaultServers(usesDefaultServers) {}

void SimManualAccount::SetUseDefaultServers(bool useDefault) {
    m_usesDefaultServers = useDefault;
    m_journal->record("ManualAccount.SetUseDefaultServers(" + std::to_string(m_type) + ", " +
                      (useDefault ? "true" : "false") + ")");
}

std::shared_ptr<ManualAccount::Servers> SimManualAccount::GetServers() const {
    // The container is new but its pointers lead to the account's own servers, so SetAddress
    // through one of them changes the account's server.
    return std::make_shared<Servers>(m_servers.begin(), m_servers.end());
}

std::shared_ptr<SimManualServer> SimManualAccount::addServer(std::string label, std::string address,
                                                             bool required) {
    auto server =
        std::make_shared<SimManualServer>(m_journal, std::move(label), std::move(address), required);
    m_servers.push_back(server);
    return server;
}

SimManualConnectionSettings::SimManualConnectionSettings() : m_journal(std::make_shared<SimCallJournal>()) {}

void SimManualConnectionSettings::SetCurrentAccount(std::shared_ptr<ManualAccount> account) {
    // Written before the move below, which leaves account empty. A null account is accepted and
    // shows as (none).
    m_journal->record("ManualConnectionSettings.SetCurrentAccount(" +
                      (account ? std::to_string(account->GetType()) : std::string("(none)")) + ")");
    m_current = std::move(account);
}

std::shared_ptr<ManualConnectionSettings::Accounts> SimManualConnectionSettings::GetAccounts() const {
    return std::make_shared<Accounts>(m_accounts.begin(), m_accounts.end());
}

std::shared_ptr<SimManualAccount> SimManualConnectionSettings::addAccount(std::int32_t type, std::string name,
                                                                          bool usesDefaultServers) {
    auto account = std::make_shared<SimManualAccount>(m_journal, type, std::move(name), usesDefaultServers);
    m_accounts.push_back(account);
    return account;
}

}  // namespace sim
}  // namespace QarnUnified
