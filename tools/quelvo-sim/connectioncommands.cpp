/*
 * Offers manual connection accounts to the framework and prints them. The first `connection
 * account` creates one settings object and hands it to the system service; later ones add to that
 * same object, so accounts pile up over the session. Plain `connection` reads it back, together
 * with the writes it has recorded.
 */
#include "connectioncommands.h"

#include <cstdint>
#include <optional>

#include "qarn/simsystemservice.h"
#include "simulatedclient.h"
#include "wholenumber.h"

namespace {

constexpr const char* kUsage =
    "usage: connection | connection account TYPE NAME [default] [current] [LABEL=ADDRESS | LABEL*=ADDRESS "
    "...]";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A server as read from the command line, held until every word has been checked and the account
// exists.
struct Server {
    std::string label;
    std::string address;
    bool required = false;
};

// "LABEL=ADDRESS" or "LABEL*=ADDRESS"; nothing for a word without a label.
std::optional<Server> ServerOf(const std::string& word) {
    // Splits at the first equals sign, so an address may contain more of them. "Main*=host" gives
    // the label "Main" and a required server, and "Main=host" an optional one. "=host" and
    // "*=host" have no label and are refused.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0 || (equals == 1 && word[0] == '*')) {
        return std::nullopt;
    }
    const bool required = word[equals - 1] == '*';
    return Server{word.substr(0, required ? equals - 1 : equals), word.substr(equals + 1), required};
}

void PrintAccount(const QarnUnified::ManualAccount& account, std::ostream& out) {
    out << "account " << account.GetType() << " " << account.GetName()
        << (account.UsesDefaultServers() ? ", default servers" : ", listed servers") << "\n";
    // The named pointer keeps the list alive during the loop; a temporary one in the loop's header
    // would be released before the first step.
    const std::shared_ptr<QarnUnified::ManualAccount::Servers> servers = account.GetServers();
    for (const auto& server : *servers) {
        out << "  server " << Quoted(server->GetLabel()) << " " << Quoted(server->GetAddress())
            << (server->IsRequired() ? " required" : "") << "\n";
    }
}

}  // namespace

std::string ConnectionCommands::run(const std::string& arguments, std::ostream& out) {
    const std::vector<std::string> words = SplitCommandLine(arguments, 0);
    if (words.empty()) {
        print(out);
        return {};
    }
    if (words.size() < 3 || words[0] != "account") {
        return kUsage;
    }
    return addAccount(words, out);
}

std::string ConnectionCommands::addAccount(const std::vector<std::string>& words, std::ostream& out) {
    const std::optional<std::int32_t> type = WholeNumber<std::int32_t>(words[1]);
    if (!type) {
        return kUsage;
    }
    bool usesDefault = false;
    bool current = false;
    std::vector<Server> servers;
    // The first three words are "account", the type and the name. The keywords match whole words
    // only, so "default=host" is a server labelled "default". A word that fits nothing ends the
    // command before any account is added.
    for (std::size_t index = 3; index < words.size(); ++index) {
        const std::optional<Server> server = ServerOf(words[index]);
        if (words[index] == "default") {
            usesDefault = true;
        } else if (words[index] == "current") {
            current = true;
        } else if (server) {
            servers.push_back(*server);
        } else {
            return kUsage;
        }
    }
    const auto system = std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        m_framework.getService(QarnUnified::SystemService::TypeName));
    if (!system) {
        return "the framework has no system service";
    }
    // Created on first need, so until then the framework has no manual settings from here and
    // print() reports an automatic connection.
    if (!m_settings) {
        m_settings = std::make_shared<QarnUnified::sim::SimManualConnectionSettings>();
        system->setManualConnectionSettings(m_settings);
    }
    const auto account = m_settings->addAccount(*type, words[2], usesDefault);
    for (const Server& server : servers) {
        account->addServer(server.label, server.address, server.required);
    }
    if (current) {
        m_settings->presetCurrentAccount(account);
    }
    PrintAccount(*account, out);
    return {};
}

void ConnectionCommands::print(std::ostream& out) const {
    if (!m_settings) {
        out << "connection: automatic, no account types on offer\n";
        return;
    }
    // Accounts can be on offer without one being current, and the connection then still counts as
    // automatic.
    const auto current = m_settings->GetCurrentAccount();
    out << "connection: "
        << (current ? "account " + std::to_string(current->GetType()) + " " + current->GetName()
                    : std::string("automatic"))
        << "\n";
    const std::shared_ptr<QarnUnified::ManualConnectionSettings::Accounts> accounts =
        m_settings->GetAccounts();
    for (const auto& account : *accounts) {
        PrintAccount(*account, out);
    }
    for (const std::string& write : m_settings->journal()) {
        out << "written: " << write << "\n";
    }
}
