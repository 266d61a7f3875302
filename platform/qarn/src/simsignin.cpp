// The simulated system service's sign-in with credentials.

#include <string>

#include "qarn/simsystemservice.h"
#include "wipetext.h"

namespace QarnUnified::sim {

// Returns a fresh copy, so a caller that changes or clears it leaves the stored credentials as
// they were. Null means none are stored for this authenticator.
std::shared_ptr<StoredCredentials> SimSystemService::getStoredCredentials(std::uint32_t authenticatorId) {
    const auto found = m_storedCredentials.find(authenticatorId);
    if (found == m_storedCredentials.end()) {
        return nullptr;
    }
    return std::make_shared<StoredCredentials>(*found->second);
}

void SimSystemService::setStoredCredentials(std::uint32_t authenticatorId,
                                            std::shared_ptr<StoredCredentials> credentials) {
    // Null removes the entry instead of being stored, which lets getStoredCredentials dereference
    // what it finds.
    if (!credentials) {
        m_storedCredentials.erase(authenticatorId);
        return;
    }
    m_storedCredentials[authenticatorId] = std::move(credentials);
}

// Records the attempt and keeps the password for signInPasswordEquals. It reports no sign-in
// result, and the verified flag only goes into the journal.
void SimSystemService::signInWithPassword(const std::string& userName, std::string_view password,
                                          std::uint32_t authenticatorId, bool verified) {
    m_calls->record("SystemService.signInWithPassword(\"" + userName + "\", " +
                    (password.empty() ? "no password" : "a password") + ", " +
                    std::to_string(authenticatorId) + ", " + (verified ? "true" : "false") + ")");
    ++m_typedPasswordSignIns;
    // The old password is wiped before the new one is assigned, as assign alone could leave some
    // of its characters in memory.
    WipeSignInPassword();
    m_signInPassword.assign(password);
}

// Only recorded: neither the count of typed sign-ins nor the password kept from the last one
// changes.
void SimSystemService::signInWithStoredPassword(const std::string& userName, std::uint32_t authenticatorId,
                                                bool verified) {
    m_calls->record("SystemService.signInWithStoredPassword(\"" + userName + "\", " +
                    std::to_string(authenticatorId) + ", " + (verified ? "true" : "false") + ")");
}

bool SimSystemService::signInPasswordEquals(std::string_view password) const {
    return m_signInPassword == password;
}

void SimSystemService::WipeSignInPassword() { WipeText(m_signInPassword); }

}  // namespace QarnUnified::sim
