// The simulated system service's sign-in providers and the e-mail address for discovery.

#include "qarn/simsystemservice.h"

namespace QarnUnified {

SignInProvider::~SignInProvider() = default;

namespace sim {

namespace {

// The answer is fixed at construction, so changing a provider means replacing the object.
class SimSignInProvider final : public SignInProvider {
public:
    explicit SimSignInProvider(bool usesBrowserSignIn) : m_usesBrowserSignIn(usesBrowserSignIn) {}
    bool usesBrowserSignIn() const override { return m_usesBrowserSignIn; }

private:
    bool m_usesBrowserSignIn;
};

}  // namespace

void SimSystemService::clearCredentialsAndSetEmailAddress(const std::string& emailAddress) {
    m_calls->record("SystemService.clearCredentialsAndSetEmailAddress(\"" + emailAddress + "\")");
    // Drops the credentials of all authenticators, not just of one; the sign-in providers stay.
    m_storedCredentials.clear();
    m_emailAddress = emailAddress;
}

std::shared_ptr<SignInProvider> SimSystemService::getSignInProvider(int providerKey) {
    const auto found = m_signInProviders.find(providerKey);
    // An unknown key gives null, without adding an entry to the map.
    return found == m_signInProviders.end() ? nullptr : found->second;
}

void SimSystemService::setSignInProvider(int providerKey, bool usesBrowserSignIn) {
    // Replaces the provider under this key. A caller that already holds the earlier object keeps
    // it, with its old answer.
    m_signInProviders[providerKey] = std::make_shared<SimSignInProvider>(usesBrowserSignIn);
}

}  // namespace sim
}  // namespace QarnUnified
