#pragma once
// Signs the user out after a period without keyboard or mouse input: while the watch
// runs, a callback timer of the plug-in utility library reads the user's idle time once
// a second, and the first tick that finds it above the threshold stops the watch and
// asks the hub window (held weakly) to sign out. Always in shared ownership: the tick
// holds the controller weakly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/pluginruntime.h"
#include "lifecycle/listeners/iautologouthandler.h"
#include "lifecycle/listeners/iautomaticlogoutcontroller.h"

class AutomaticLogoutController final : public IAutomaticLogoutController,
                                        public std::enable_shared_from_this<AutomaticLogoutController> {
public:
    static constexpr unsigned kTickMs = 1000;

    AutomaticLogoutController(std::uint32_t thresholdMs, IPluginRuntime* runtime,
                              std::weak_ptr<IAutoLogoutHandler> handler);
    ~AutomaticLogoutController() override;

    void startInactivityTimer() override;
    void stopInactivityTimer() override;
    void suspendAutomaticLogoutControl(const std::string& reason) override;
    void resumeAutomaticLogoutControl(std::string reason) override;
    std::vector<std::string> GetPauseReasons() const override { return m_pauseReasons; }
    void TakeOverPauseReasons(const IAutomaticLogoutController& previous) override;

    // The tick.
    void checkInactivityTimers();

    std::uint32_t Threshold() const { return m_threshold; }
    bool IsRunning() const { return m_running; }

private:
    bool IsHeld(const std::string& reason) const;

    int m_timerId = 0;
    bool m_running = false;
    std::uint32_t m_threshold;
    std::vector<std::string> m_pauseReasons;
    IPluginRuntime* m_runtime;
    std::weak_ptr<IAutoLogoutHandler> m_handler;
};
