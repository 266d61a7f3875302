// The task-bar badge: one panel's count reported through the hub interface of a started
// plug-in whose hub already holds the counts of 100, or 10,000, panels. The counts keep
// the capped total at 99 throughout, so that after the first drawing every update costs
// only the total's upkeep and the call's two trace lines, which should not grow with the
// number of panels. The host logs every level, as the other benchmarks' hosts do; its
// journal is emptied every 100 updates in every case, so that it does not grow with the
// run.

#include <benchmark/benchmark.h>

#include "com/sim.h"
#include "host/quelvohub.h"
#include "loadedplugin.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "simdesktop.h"
#include "simulatedhost.h"
#include "win32/iconsim.h"
#include "win32/sim.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
constexpr UINT kBadgeIcon = 233;
constexpr UINT kUpdatesPerJournal = 100;

// A started plug-in object with its hub window's task-bar button made by the shell;
// unloaded and released again on destruction.
class StartedPlugin {
public:
    StartedPlugin() {
        ResetSimulatedDesktop();
        win32::sim::addModuleIcon(LoadedPlugin::instance().module(), kBadgeIcon, {16, 32});
        m_plugin = CreatePlugin(LoadedPlugin::instance().library());
        if (m_plugin == nullptr) {
            return;
        }
        m_simulated.host.attachPlugin(m_plugin);
        m_plugin->initPlugin(&m_simulated.host, &m_simulated.provider);
        m_plugin->startPlugin();
        win32::sim::pump();
        const HVEXAWND hubWindow = OQ::sim::findDialog(kHubWindowTemplate);
        if (hubWindow != nullptr) {
            com::sim::recreateTaskbarButton(vexaGetHWND(hubWindow));
        }
        m_plugin->QueryInterface(IQuelvoHub::iid, reinterpret_cast<void**>(&m_hub));
    }

    ~StartedPlugin() {
        if (m_hub != nullptr) {
            m_hub->Release();
        }
        if (m_plugin != nullptr) {
            bool unloaded = false;
            m_plugin->unloadPlugin(&unloaded);
            win32::sim::pump();
            m_simulated.host.detachPlugin();
            m_plugin->Release();
        }
        ResetSimulatedDesktop();
    }

    StartedPlugin(const StartedPlugin&) = delete;
    StartedPlugin& operator=(const StartedPlugin&) = delete;

    // Null when the plug-in could not be made or serves no hub interface.
    IQuelvoHub* hub() const { return m_hub; }
    void clearHostJournal() { m_simulated.host.clearJournal(); }

private:
    SimulatedHost m_simulated;
    IQuelvoPlugin* m_plugin = nullptr;
    IQuelvoHub* m_hub = nullptr;
};

// Every panel reports 2 first; the updates then set the panels in turn to 1, and on the
// next round back to 2, so that the total stays at 99 from 100 panels up.
void BadgeUpdate(benchmark::State& state) {
    const auto panels = static_cast<UINT>(state.range(0));
    StartedPlugin started;
    IQuelvoHub* const hub = started.hub();
    if (hub == nullptr) {
        state.SkipWithError("the plug-in serves no hub interface");
        return;
    }
    for (UINT panel = 0; panel < panels; ++panel) {
        hub->addBadgeToTaskbarIcon(0, 2, panel, 0);
    }
    started.clearHostJournal();
    UINT panel = 0;
    INT count = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hub->addBadgeToTaskbarIcon(0, count, panel, 0));
        if (++panel == panels) {
            panel = 0;
            count = 3 - count;
        }
        if (panel % kUpdatesPerJournal == 0) {
            started.clearHostJournal();
        }
    }
}
BENCHMARK(BadgeUpdate)->Arg(100)->Arg(10000);

}  // namespace
