/*
 * Keeps the last proxy credentials and the registered proxy callbacks, and writes the calls to the
 * journal it is given. The password is only noted there as present or absent, and can be compared
 * through passwordEquals but not read back.
 */
#include "simproxysettings.h"

#include <utility>

namespace QarnUnified::sim {
namespace {

// Overwrites the text through a volatile view that the optimiser keeps, then empties it.
void Wipe(std::string& text) {
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[i] = '\0';
    }
    // Must come after the loop, which takes its length from size().
    text.clear();
}

}  // namespace

// The pointer is copied first and moved second. This relies on m_calls being declared before
// m_callbacks; the other way round m_calls would be empty.
SimProxySettings::SimProxySettings(std::shared_ptr<SimCallJournal> calls)
    : m_calls(calls), m_callbacks(std::move(calls), "ProxySettings") {}

SimProxySettings::~SimProxySettings() { Wipe(m_password); }

void SimProxySettings::addProxyCallback(std::shared_ptr<ProxyCallback> callback) {
    m_callbacks.add("addProxyCallback", std::move(callback));
}

void SimProxySettings::removeProxyCallback(std::shared_ptr<ProxyCallback> callback) {
    m_callbacks.remove("removeProxyCallback", callback);
}

void SimProxySettings::setProxyCredentials(std::string userName, std::string_view password) {
    // Recorded before userName is moved away below.
    m_calls->record("ProxySettings.setProxyCredentials(\"" + userName + "\", " +
                    (password.empty() ? "no password" : "a password") + ")");
    m_userName = std::move(userName);
    Wipe(m_password);
    m_password.assign(password);
}

void SimProxySettings::onSystemProxySettingsChanged() {
    m_calls->record("ProxySettings.onSystemProxySettingsChanged()");
}

bool SimProxySettings::passwordEquals(std::string_view password) const { return m_password == password; }

}  // namespace QarnUnified::sim
