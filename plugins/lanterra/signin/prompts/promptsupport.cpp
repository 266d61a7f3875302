/*
 * Supplies the owner window and the texts that a prompt puts into its message box request, drawn
 * from the parent window, the runtime and the string table.
 */
#include "signin/prompts/promptsupport.h"

#include "com/bstrholder.h"
#include "common/pluginmodule.h"
#include "oq/vexaapi.h"
#include "oq/vexalocalizationhelper.h"
#include "signin/vexawindowhandle.h"

std::optional<HWND> PromptOwnerWindow(const std::shared_ptr<IVisualWindow>& parent) {
    // The cast also yields null for a null parent, so that case ends as nullopt too.
    const auto frame = std::dynamic_pointer_cast<VexaWindowHandle>(parent);
    if (!frame) {
        return std::nullopt;
    }
    // A null HWND is still a value here: callers test only the optional and go on to show the box.
    return frame->GetHandle() != nullptr ? vexaGetHWND(frame->GetHandle()) : nullptr;
}

std::wstring ProductDisplayName(IPluginRuntime* runtime) {
    return com::Bstr::Adopt(runtime->GetProductDisplayName()).Str();
}

std::wstring PromptText(UINT stringId, const std::wstring& productName) {
    return VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), stringId, {productName});
}

std::wstring UnformattedPromptText(UINT stringId) {
    return VEXALocalizationHelper::GetUnformattedLocalizedCString(PluginModule::Instance(), stringId);
}
