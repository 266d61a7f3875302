/*
 * Loads the host's main icon in two sizes and hands both to the window. Both must load before
 * either message is sent, so a window never ends up with only one of them replaced; each early
 * exit returns empty containers.
 */
#include "dialogs/dialogicons.h"

#include "com/bstrholder.h"
#include "pluginresources/iconsutils.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr const wchar_t* kMainIcon = L"MainIcon";

}  // namespace

DialogIcons SetDialogIcons(IPluginRuntime* runtime, HWND window) {
    if (runtime == nullptr) {
        return {};
    }
    HINSTANCE module = nullptr;
    UINT resourceId = 0;
    // The host answers with a module and a resource id, not an icon. The temporary string lives
    // until the call returns.
    if (FAILED(runtime->GetHostIcon(com::Bstr(kMainIcon).Get(), &module, &resourceId))) {
        return {};
    }
    using Size = pluginresources::IconsUtils::IconSize;
    const HICON big = pluginresources::IconsUtils::GetResourceIcon(module, resourceId, Size::Large);
    const HICON small = pluginresources::IconsUtils::GetResourceIcon(module, resourceId, Size::Small);
    if (big == nullptr || small == nullptr) {
        return {};
    }
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    return {std::make_shared<pluginresources::HIconContainer>(big),
            std::make_shared<pluginresources::HIconContainer>(small)};
}
