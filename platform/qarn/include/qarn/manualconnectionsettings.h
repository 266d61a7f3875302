#pragma once
// The framework's manual connection settings: the account types on offer for finding
// the servers by hand, each with its servers, and the account type chosen (none: the
// servers are found automatically).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QarnUnified {

class ManualServer {
public:
    virtual ~ManualServer();
    virtual std::string GetLabel() const = 0;
    virtual std::string GetAddress() const = 0;
    virtual void SetAddress(const std::string& address) = 0;
    virtual bool IsRequired() const = 0;
};

class ManualAccount {
public:
    using Servers = std::vector<std::shared_ptr<ManualServer>>;

    virtual ~ManualAccount();
    // Two accounts with the same type id are the same account type.
    virtual std::int32_t GetType() const = 0;
    virtual std::string GetName() const = 0;
    virtual bool UsesDefaultServers() const = 0;
    virtual void SetUseDefaultServers(bool useDefault) = 0;
    virtual std::shared_ptr<Servers> GetServers() const = 0;
};

class ManualConnectionSettings {
public:
    using Accounts = std::vector<std::shared_ptr<ManualAccount>>;

    virtual ~ManualConnectionSettings();
    // The account type chosen; empty when the servers are found automatically.
    virtual std::shared_ptr<ManualAccount> GetCurrentAccount() const = 0;
    // An account type, or empty for automatic.
    virtual void SetCurrentAccount(std::shared_ptr<ManualAccount> account) = 0;
    virtual std::shared_ptr<Accounts> GetAccounts() const = 0;
};

}  // namespace QarnUnified
