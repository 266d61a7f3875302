// CHubWindow: the presence icons of the notification area, looked up by the host's names
// for them and loaded once, when the icon is first added.

#include "hubwindow/hubwindow.h"
#include "win32/icon.h"
#include "win32/metrics.h"
#include "win32/resource.h"

namespace {

struct NamedStatusIcon {
    const wchar_t* name;  // the host's name, as the host spells it
    int iconId;
};

// In the order they are looked up.
constexpr NamedStatusIcon kStatusIcons[] = {
    {L"StatusOfflineIcon", 0},
    {L"StatusDoNotDisturbIcon", 3},
    {L"StatusAwayIcon", 2},
    {L"StatusAvailableIcon", 1},
    {L"StatusDoNotDisturbAccessiblityIcon", 6},
    {L"StatusAwayAccessiblityIcon", 5},
    {L"StatusAvailableAccessiblityIcon", 4},
};

}  // namespace

void CHubWindow::LoadStatusIcons() {
    for (const NamedStatusIcon& icon : kStatusIcons) {
        AddIconToMap(icon.name, icon.iconId);
    }
}

void CHubWindow::AddIconToMap(const std::wstring& name, int iconId) {
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::AddIconToMap"}, L"Entering CHubWindow::AddIconToMap");
    HINSTANCE module = nullptr;
    UINT resourceId = 0;
    const HRESULT found =
        m_runtime != nullptr ? m_runtime->GetHostIcon(com::Bstr(name).Get(), &module, &resourceId) : E_FAIL;
    if (FAILED(found)) {
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::AddIconToMap"}, L"Error finding the \"", name,
                L"\" icon.");
    } else {
        AddIconToMap(module, iconId, resourceId);
    }
    HostLog({m_runtime, LogLevel::Detail, "CHubWindow::AddIconToMap"}, L"Exiting CHubWindow::AddIconToMap");
}

// Only an icon that the desktop can describe is kept.
void CHubWindow::AddIconToMap(HINSTANCE module, int iconId, UINT resourceId) {
    const HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(LOWORD(resourceId)), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXSMICON),
                                                     GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    ICONINFO info;
    if (GetIconInfo(icon, &info) == FALSE) {
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
        HostLog({m_runtime, LogLevel::Error, "CHubWindow::AddIconToMap"}, L"Error finding ", resourceId,
                L" icon.");
        return;
    }
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    m_statusIcons.Set(iconId, icon);
}

HICON CHubWindow::GetStatusIcon(int iconId) const { return m_statusIcons.Get(iconId); }
