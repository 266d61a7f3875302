// The hub screen's tab rail as it grows: adding a tab (and taking it away again) to a
// rail of 100 or 1,000 tabs, one relayout of such a rail, and opening "More" when 100 or
// 1,000 tabs are hidden behind it (the menu dismissed at once). Each step walks the
// rail's buttons a fixed number of times, so 1,000 tabs should cost no more than about
// ten times 100. The rail is the hub screen's own, made from the loaded library's layout
// inside a hub window dialog, as the hub window makes it: 8 tabs shown and the given
// number behind "More". Filling a rail is the slow part, so the three cases of one size
// share one rail, made by the first of them and left for the run (the cases of a size
// run one after the other, before any other file's cases reset the desktop).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/pluginmodule.h"
#include "common/refwindowptr.h"
#include "hubscreen/hubscreenview.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "loadedplugin.h"
#include "oq/vexaapp.h"
#include "oq/vexadialogimpl.h"
#include "simdesktop.h"
#include "simulatedhost.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

constexpr UINT kHubWindowTemplate = 20001;
constexpr int kInnerContent = 20104;
constexpr int kTabArea = 20158;
constexpr DWORD kHubId = 7;
constexpr DWORD kFirstTabId = 1000;
constexpr int kNotesPerJournal = 100;

class HubWindowDialog final : public OQ::CVexaDialogImpl<HubWindowDialog> {
public:
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
};

// A shown hub screen whose rail holds `tabs` tabs, `shown` of them fitting its height
// (48-high buttons without labels).
class FilledRail {
public:
    FilledRail(int tabs, int shown) {
        ResetSimulatedDesktop();
        const HINSTANCE module = LoadedPlugin::instance().module();
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(module);
        m_simulated.framework.config()->set(L"TabButtonText", L"FALSE");
        OQ::CVexaApp* session = OQ::CVexaApp::GetCurrentSession();
        if (!session->LoadVexaResource(module, L"VEXARES.XML", 0)) {
            return;
        }
        m_dialog = session->CreateVexaDialog(module, kHubWindowTemplate, nullptr, &m_hub);
        if (m_dialog == nullptr) {
            return;
        }
        ShowWindow(m_hub.m_hWnd, SW_SHOW);
        m_view = MakeRefWindow<CHubScreenView>(false, &m_simulated.host, kHubId, MakeTabPanel);
        m_view->CreateView(vexaGetDlgItem(m_dialog, kInnerContent), m_simulated.framework.config());
        m_view->InitView();
        m_view->ShowView();
        m_rail = std::dynamic_pointer_cast<TabPanel>(m_view->GetTabPanel());
        if (!m_rail) {
            return;
        }
        const float height = static_cast<float>(48 * shown + 58);
        vexaSetWindowPos(vexaGetDlgItem(m_view->GetVexaWindow(), kTabArea), nullptr, 0, 0, 70, height,
                         SWP_NOMOVE | SWP_NOZORDER);
        for (int tab = 0; tab < tabs; ++tab) {
            add(kFirstTabId + static_cast<DWORD>(tab));
        }
        m_rail->UpdateLayout();
        win32::sim::pump();
        m_simulated.host.clearJournal();
    }

    ~FilledRail() {
        m_rail.reset();
        m_view.reset();
        if (IsWindow(m_hub.m_hWnd) != FALSE) {
            DestroyWindow(m_hub.m_hWnd);
        }
        win32::sim::pump();
        PluginModule::SetInstance(m_previousModule);
        ResetSimulatedDesktop();
    }

    FilledRail(const FilledRail&) = delete;
    FilledRail& operator=(const FilledRail&) = delete;

    // Null when the hub screen or its rail could not be made.
    TabPanel* rail() const { return m_rail.get(); }

    bool add(DWORD tabId) const {
        HWND content = nullptr;
        HWND second = nullptr;
        const std::wstring name = L"Tab " + std::to_wstring(tabId);
        m_rail->AddTab(name.c_str(), tabId, nullptr, 0, nullptr, FALSE, &content, -1, false, FALSE, &second);
        return content != nullptr;
    }

    // The host's journal is emptied now and then, so that it does not grow with the run.
    void noteStep() {
        if (++m_steps % kNotesPerJournal == 0) {
            m_simulated.host.clearJournal();
        }
    }

private:
    SimulatedHost m_simulated;
    HubWindowDialog m_hub;
    HVEXAWND m_dialog = nullptr;
    std::shared_ptr<CHubScreenView> m_view;
    std::shared_ptr<TabPanel> m_rail;
    HINSTANCE m_previousModule = nullptr;
    int m_steps = 0;
};

constexpr int kShownTabs = 8;

// The rail of the size, made once: the one before is let go when the size changes. It
// is never freed after the last case, since the desktop it lives on is reset by the next
// file's cases.
FilledRail& RailOf(int hidden) {
    static FilledRail* rail = nullptr;
    static int size = -1;
    if (rail == nullptr || size != hidden) {
        delete rail;
        rail = new FilledRail(hidden + kShownTabs, kShownTabs);
        size = hidden;
    }
    return *rail;
}

void TabAdd(benchmark::State& state) {
    FilledRail& filled = RailOf(static_cast<int>(state.range(0)));
    if (filled.rail() == nullptr) {
        state.SkipWithError("the hub screen made no tab rail");
        return;
    }
    const DWORD added = kFirstTabId + static_cast<DWORD>(state.range(0) + kShownTabs);
    for (auto _ : state) {
        if (!filled.add(added)) {
            state.SkipWithError("the rail refused the tab");
            return;
        }
        filled.rail()->RemoveTab(added);
        filled.noteStep();
    }
    win32::sim::pump();
}

void RailRelayout(benchmark::State& state) {
    FilledRail& filled = RailOf(static_cast<int>(state.range(0)));
    if (filled.rail() == nullptr) {
        state.SkipWithError("the hub screen made no tab rail");
        return;
    }
    for (auto _ : state) {
        filled.rail()->UpdateLayout();
    }
}

// The menu is dismissed at once: a menu the simulated user has no script for closes as
// it opens.
void MoreMenu(benchmark::State& state) {
    FilledRail& filled = RailOf(static_cast<int>(state.range(0)));
    if (filled.rail() == nullptr) {
        state.SkipWithError("the hub screen made no tab rail");
        return;
    }
    for (auto _ : state) {
        filled.rail()->ShowMoreMenu();
        filled.noteStep();
    }
}

// Grouped by size, so that each size's rail is filled once.
BENCHMARK(TabAdd)->Arg(100);
BENCHMARK(RailRelayout)->Arg(100);
BENCHMARK(MoreMenu)->Arg(100);
BENCHMARK(TabAdd)->Arg(1000);
BENCHMARK(RailRelayout)->Arg(1000);
BENCHMARK(MoreMenu)->Arg(1000);

}  // namespace
