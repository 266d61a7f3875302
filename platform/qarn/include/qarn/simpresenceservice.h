#pragma once
// The simulated presence service: the user's own presence, the options the user may
// choose (the three standard ones at the start), the forced-logout callbacks; records
// what the plug-in asks of it. Used by tests and the simulated client, never by the
// plug-in.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qarn/presenceservice.h"
#include "qarn/simcalljournal.h"

namespace QarnUnified::sim {

template <class Callback>
class SimCallbackSet;

class SimPresenceService final : public PresenceService {
public:
    SimPresenceService();
    ~SimPresenceService() override;

    // Available, with no text, unless the own presence was withdrawn.
    std::shared_ptr<PresenceOption> getOwnPresenceOption() override;
    std::shared_ptr<PresenceOptions> getPresenceOptions() override;
    // Records the call and makes the presence the user's own, as the framework does once
    // the server has taken it.
    void setPresence(std::int32_t state, const std::string& text) override;
    // Records the call and drops the custom status of that state and text.
    void deleteCustomStatus(std::int32_t state, const std::string& text) override;
    void addForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) override;
    void removeForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) override;
    void setIsPresenceVisibleOnClient(bool visible) override;
    // Records the call, e.g. "setPresenceCapability(27, false)".
    void setPresenceCapability(int capability, bool supported) override;

    // --- Simulation controls ---------------------------------------------------------
    // The user's own presence, as the server reports it (for example state 3 while in a
    // call).
    void setOwnPresence(std::int32_t state, std::string text = {});
    // Whether the service reports an own presence at all (at the start: yes).
    void setOwnPresenceOffered(bool offered);

    // One presence option.
    struct Option {
        std::int32_t state = 0;
        std::string text;
        bool custom = false;
    };
    // Replaces every option, in order (at the start: available, away and do not
    // disturb, without texts). Options replaced are gone for those that hold them weakly.
    void setPresenceOptions(const std::vector<Option>& options);
    // Appends a custom status, or drops the first custom status of that state and text.
    void addCustomStatus(std::int32_t state, std::string text);
    bool removeCustomStatus(std::int32_t state, const std::string& text);
    std::vector<Option> presenceOptions() const;

    // The forced-logout callbacks held now, in registration order.
    std::vector<std::shared_ptr<ForcedLogoutCallback>> forcedLogoutCallbacks() const;
    // The server ends the user's session: every forced-logout callback held now hears
    // OnForcedLogout with the reason, in registration order, on the calling thread.
    // Returns how many heard it.
    std::size_t raiseForcedLogout(int reason);

    // The plug-in's calls, e.g. "setIsPresenceVisibleOnClient(true)",
    // "setPresence(4, \"In a meeting\")", "deleteCustomStatus(2, \"Focus\")",
    // "PresenceService.addForcedLogoutCallback(ForcedLogoutCallback)", in order.
    std::vector<std::string> calls() const { return m_calls->lines(); }
    // How many calls went to keep the last 10,000.
    std::size_t droppedCalls() const { return m_calls->dropped(); }
    void clearCalls() { m_calls->clear(); }

private:
    std::shared_ptr<SimCallJournal> m_calls;
    std::shared_ptr<PresenceOption> m_own;
    bool m_ownOffered = true;
    PresenceOptions m_options;
    std::unique_ptr<SimCallbackSet<ForcedLogoutCallback>> m_forcedLogoutCallbacks;
};

}  // namespace QarnUnified::sim
