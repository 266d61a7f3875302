// SimHost: the host interfaces that the hub window and its hub screen ask the runtime
// for (the drawing of owner-drawn menus, the status area, the hub screen's view and
// status-bar panes, the proximity panel and the notification centre;
// the shell menus are in simhost_shellmenus.cpp). Each call is recorded and succeeds.

#include "callformat.h"
#include "host/sim.h"

namespace host::sim {

// --- IMenuDrawHost ------------------------------------------------------------------

HRESULT SimHost::MeasureItem(WPARAM wParam, LPARAM) {
    record("IMenuDrawHost", "MeasureItem", std::to_string(wParam));
    return S_OK;
}

HRESULT SimHost::DrawItem(WPARAM wParam, LPARAM) {
    record("IMenuDrawHost", "DrawItem", std::to_string(wParam));
    return S_OK;
}

HRESULT SimHost::MenuChar(WPARAM wParam, LPARAM, LRESULT*, BOOL* handled) {
    record("IMenuDrawHost", "MenuChar", std::to_string(wParam));
    if (handled != nullptr) {
        *handled = FALSE;
    }
    return S_OK;
}

// --- IHubStatusAreaHost -------------------------------------------------------------

HRESULT SimHost::SetStatusAreaWindow(HWND window) {
    record("IHubStatusAreaHost", "SetStatusAreaWindow", Handle(window));
    return S_OK;
}

// --- IHubViewHost -------------------------------------------------------------------

HRESULT SimHost::RegisterHubView(DWORD viewId, DWORD reserved) {
    record("IHubViewHost", "RegisterHubView", Arguments(viewId, reserved));
    return S_OK;
}

HRESULT SimHost::OnStatusBarItemCreated(DWORD paneId, HVEXAWND__* pane) {
    record("IHubViewHost", "OnStatusBarItemCreated", Arguments(paneId, Handle(pane)));
    return S_OK;
}

// --- IProximityHost -----------------------------------------------------------------

HRESULT SimHost::AddProximityStatusBar(DWORD id, HWND window, BSTR name) {
    record("IProximityHost", "AddProximityStatusBar", Arguments(id, Handle(window), Quoted(name)));
    return S_OK;
}

HRESULT SimHost::RemoveProximityStatusBar(DWORD id) {
    record("IProximityHost", "RemoveProximityStatusBar", std::to_string(id));
    return S_OK;
}

HRESULT SimHost::AddProximityNameStrip(DWORD id, HWND window, BSTR name) {
    record("IProximityHost", "AddProximityNameStrip", Arguments(id, Handle(window), Quoted(name)));
    return S_OK;
}

HRESULT SimHost::RemoveProximityNameStrip(DWORD id) {
    record("IProximityHost", "RemoveProximityNameStrip", std::to_string(id));
    return S_OK;
}

// --- INotificationCenterHost --------------------------------------------------------

HRESULT SimHost::AddNotificationStatusBar(DWORD id, HWND window, BSTR name) {
    record("INotificationCenterHost", "AddNotificationStatusBar",
           Arguments(id, Handle(window), Quoted(name)));
    return S_OK;
}

HRESULT SimHost::RemoveNotificationStatusBar(DWORD id) {
    record("INotificationCenterHost", "RemoveNotificationStatusBar", std::to_string(id));
    return S_OK;
}

}  // namespace host::sim
