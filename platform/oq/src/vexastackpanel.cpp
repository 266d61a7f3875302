#include "oq/vexastackpanel.h"

#include "win32/window.h"

namespace OQ {

namespace {

VEXARECTF RectOf(HVEXAWND window) {
    VEXARECTF rect;
    vexaGetWindowRect(window, &rect);
    return rect;
}

bool IsShown(HVEXAWND window) { return (vexaGetStyle(window) & WS_VISIBLE) != 0; }

}  // namespace

VexaStackPanel::VexaStackPanel(int orientation) : m_orientation(orientation) {}

BOOL VexaStackPanel::ProcessWindowMessage(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/,
                                          LPARAM /*lParam*/, LRESULT& /*result*/, DWORD /*msgMapId*/) {
    return FALSE;
}

BOOL VexaStackPanel::TakeOver(HVEXAWND container) {
    VEXARECTF rect;
    if (!vexaGetWindowRect(container, &rect)) {
        return FALSE;
    }
    UnsubclassWindow();
    m_items.clear();
    return SubclassWindow(container);
}

bool VexaStackPanel::AppendItem(const std::shared_ptr<VexaStackPanelItem>& item, UINT objectId,
                                HINSTANCE module) {
    if (m_hVexaWnd == nullptr || item == nullptr || item->Create(m_hVexaWnd, objectId, module) == nullptr) {
        return false;
    }
    m_items.push_back(item);
    return true;
}

void VexaStackPanel::RelayOut() const {
    if (m_hVexaWnd == nullptr) {
        return;
    }
    const VEXARECTF container = RectOf(m_hVexaWnd);
    const bool vertical = m_orientation == Vertical;
    float next = vertical ? container.top : container.left;
    for (const auto& item : m_items) {
        const HVEXAWND window = item->m_hVexaWnd;
        if (window == nullptr || !IsShown(window)) {
            continue;
        }
        const VEXARECTF rect = RectOf(window);
        const float width = rect.right - rect.left;
        const float height = rect.bottom - rect.top;
        const float x = vertical ? container.left : next;
        const float y = vertical ? next : container.top;
        vexaSetWindowPos(window, nullptr, static_cast<int>(x), static_cast<int>(y), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
        next += vertical ? height : width;
    }
    const float extent = next - (vertical ? container.top : container.left);
    const float width = vertical ? container.right - container.left : extent;
    const float height = vertical ? extent : container.bottom - container.top;
    vexaSetWindowPos(m_hVexaWnd, nullptr, 0, 0, static_cast<int>(width), static_cast<int>(height),
                     SWP_NOMOVE | SWP_NOZORDER);
}

std::shared_ptr<VexaStackPanelItem> VexaStackPanel::GetItem(std::size_t index) const {
    return index < m_items.size() ? m_items[index] : nullptr;
}

}  // namespace OQ
