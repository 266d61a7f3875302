// CHubScreenView: the panes of the status bar. Of the left status area's panes only the
// one with the smallest priority number shows; every pane of the right status area
// shows. Each area shows while it has a pane to show.

#include <vector>

#include "common/hostlog.h"
#include "hubscreen/displaytrace.h"
#include "hubscreen/hubscreenview.h"
#include "hubscreen/statusbarpriority.h"
#include "hubscreen/statusbarstatuspane.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr UINT kPaneTemplate = 20252;
constexpr UINT kStatusPaneTemplate = 20824;
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
constexpr const wchar_t* kShownText = L"Status bar show";
constexpr const wchar_t* kHiddenText = L"Status bar hide";

void ShowElement(HVEXAWND element, bool shown) {
    vexaSetWindowPos(element, nullptr, 0, 0, 0, 0, kKeepPlace | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// Makes the pane's window inside the area, handled by the pane; without the area the pane
// has none.
void CreatePaneWindow(CHubScreenView::StatusBarPane& pane, HVEXAWND area, UINT templateId) {
    HVEXAWND window = nullptr;
    vexaCreateByObjectID(&window, area, 0, templateId, pane.GetFactory(), 0);
}

}  // namespace

void CHubScreenView::AddStatusBarPane(DWORD paneId, bool rightSide, INT priority) {
    HostLog({m_runtime, LogLevel::Info, "CHubScreenView::AddStatusBarPane"}, L"Adding status bar item (ID ",
            paneId, L")");
    if (const auto existing = m_statusPanes.find(paneId); existing != m_statusPanes.end()) {
        existing->second->SetPriority(priority);
        PrioritizeStatusBarItems();
    } else {
        const auto pane = std::make_shared<StatusBarPane>(priority, rightSide);
        CreatePaneWindow(*pane, rightSide ? m_rightStatusArea : m_leftStatusArea, kPaneTemplate);
        m_statusPanes.emplace(paneId, pane);
        PrioritizeStatusBarItems();
        if (m_hubViewHost) {
            m_hubViewHost->OnStatusBarItemCreated(paneId, pane->m_hVexaWnd);
        }
        vexaChangeFrame(pane->m_hVexaWnd, 0);
    }
    vexaChangeFrame(m_leftStatusArea, 0);
}

// The host hears nothing of a status pane: the view fills it itself.
void CHubScreenView::AddStatusBarStatusPane(DWORD paneId, INT priority, const std::wstring& text,
                                            bool spinnerShown) {
    if (const auto existing = m_statusPanes.find(paneId); existing != m_statusPanes.end()) {
        existing->second->SetText(text, spinnerShown);
        return;
    }
    const auto pane = std::make_shared<StatusBarStatusPane>(priority);
    CreatePaneWindow(*pane, m_leftStatusArea, kStatusPaneTemplate);
    pane->TakeControls();
    pane->SetText(text, spinnerShown);
    m_statusPanes.emplace(paneId, pane);
    PrioritizeStatusBarItems();
    vexaChangeFrame(m_leftStatusArea, 0);
}

void CHubScreenView::RemoveStatusBarPane(DWORD paneId) {
    const auto found = m_statusPanes.find(paneId);
    if (found == m_statusPanes.end()) {
        return;
    }
    TraceDisplay({m_runtime, LogLevel::Info, "CHubScreenView::RemoveStatusBarPane"}, kWindowHide,
                 kPaneTemplate, kHiddenText);
    if (found->second->m_hVexaWnd != nullptr) {
        vexaDestroyWindow(found->second->m_hVexaWnd);
    }
    m_statusPanes.erase(found);
    PrioritizeStatusBarItems();
}

void CHubScreenView::ShowPane(HVEXAWND pane, bool shown, const char* method) {
    TraceDisplay({m_runtime, LogLevel::Info, method}, shown ? kWindowShow : kWindowHide, kPaneTemplate,
                 shown ? kShownText : kHiddenText);
    ShowElement(pane, shown);
}

// Every left pane is hidden first, then the best one shown.
void CHubScreenView::PrioritizeStatusBarItems() {
    constexpr const char* kMethod = "CHubScreenView::PrioritizeStatusBarItems";
    std::vector<StatusPaneRank> ranks;
    for (const auto& [id, pane] : m_statusPanes) {
        ranks.push_back({id, pane->GetPriority(), pane->IsRightSide()});
    }
    const StatusPaneChoice choice = ChooseStatusPanes(ranks);
    for (const auto& [id, pane] : m_statusPanes) {
        ShowPane(pane->m_hVexaWnd, pane->IsRightSide(), kMethod);
    }
    if (choice.leftShown) {
        ShowElement(m_leftStatusArea, true);
        ShowPane(m_statusPanes.at(*choice.leftShown)->m_hVexaWnd, true, kMethod);
    } else {
        ShowElement(m_leftStatusArea, false);
    }
    ShowElement(m_rightStatusArea, choice.rightAreaUsed);
}
