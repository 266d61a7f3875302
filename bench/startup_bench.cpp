// A start-up cycle of the plug-in on a simulated desktop, and its floor: what the
// stand-ins do for the same windows and the same layout resource without any of the
// plug-in's logic. Each run starts from a fresh desktop, host and framework, made with
// the timer stopped.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "host/quelvoplugin.h"
#include "loadedplugin.h"
#include "oq/vexaapp.h"
#include "simdesktop.h"
#include "simulatedhost.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;

std::string HResultText(const char* operation, HRESULT result) {
    char text[64];
    std::snprintf(text, sizeof text, "%s answered 0x%08X", operation, static_cast<unsigned>(result));
    return text;
}

// The host's start-up and unload calls, as the host makes them; the UI queue is pumped
// after each, so that what the plug-in posted (the sign-in view among it) runs. The
// first failed answer, or the empty text.
std::string RunCycle(IQuelvoPlugin& plugin, SimulatedHost& simulated) {
    std::string failure;
    const auto note = [&failure](const char* operation, HRESULT result) {
        if (FAILED(result) && failure.empty()) {
            failure = HResultText(operation, result);
        }
    };
    note("initPlugin", plugin.initPlugin(&simulated.host, &simulated.provider));
    note("startPlugin", plugin.startPlugin());
    win32::sim::pump();
    bool unloaded = false;
    note("unloadPlugin", plugin.unloadPlugin(&unloaded));
    win32::sim::pump();
    return failure;
}

void StartupCycle(benchmark::State& state) {
    const host::sim::PluginLibrary& library = LoadedPlugin::instance().library();
    std::unique_ptr<SimulatedHost> simulated;
    std::string failure;
    for (auto _ : state) {
        state.PauseTiming();
        simulated.reset();
        ResetSimulatedDesktop();
        simulated = std::make_unique<SimulatedHost>();
        IQuelvoPlugin* plugin = CreatePlugin(library);
        if (plugin == nullptr) {
            state.SkipWithError("the class factory made no plug-in object");
            break;
        }
        simulated->host.attachPlugin(plugin);
        state.ResumeTiming();

        failure = RunCycle(*plugin, *simulated);
        simulated->host.detachPlugin();
        plugin->Release();
        benchmark::DoNotOptimize(library.DllCanUnloadNow());
    }
    if (library.DllCanUnloadNow() != S_OK) {
        state.SkipWithError("an object of the plug-in is still alive");
    }
    // Names the first start-up call that failed, in the table and the JSON, so that a run
    // that measured a failing start-up says so.
    state.SetLabel(failure);
    simulated.reset();
    ResetSimulatedDesktop();
}
BENCHMARK(StartupCycle);

// A handler that handles nothing: every message gets the library's default processing.
class PassThroughHandler final : public OQ::CWndMsgMap {
public:
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
    void Attach(HVEXAWND window) override { m_window = window; }
    HVEXAWND window() const { return m_window; }

private:
    HVEXAWND m_window = nullptr;
};

void StartupFloor(benchmark::State& state) {
    const HINSTANCE module = LoadedPlugin::instance().module();
    OQ::CVexaApp* const app = OQ::CVexaApp::GetCurrentSession();
    for (auto _ : state) {
        state.PauseTiming();
        ResetSimulatedDesktop();
        PassThroughHandler handler;
        state.ResumeTiming();

        if (app->LoadVexaResource(module, L"VEXARES.XML", 0) == FALSE) {
            state.SkipWithError("the library holds no layout resource");
            break;
        }
        const HVEXAWND dialog = app->CreateVexaDialog(module, kHubWindowTemplate, nullptr, &handler);
        if (dialog == nullptr) {
            state.SkipWithError("the layout makes no hub window");
            break;
        }
        win32::sim::pump();
        DestroyWindow(vexaGetHWND(dialog));
        app->UnloadVexaResource(module);
        win32::sim::pump();
        benchmark::DoNotOptimize(handler.window());
    }
    ResetSimulatedDesktop();
}
BENCHMARK(StartupFloor);

}  // namespace
