#include "signin/viewelements.h"

#include "signin/vexawindowhandle.h"
#include "win32/messages.h"

HVEXAWND SignInFrameWindow(const std::shared_ptr<IVisualWindow>& parent) {
    const auto frame = std::dynamic_pointer_cast<VexaWindowHandle>(parent);
    return frame ? frame->GetHandle() : nullptr;
}

void SetElementText(HVEXAWND element, const std::wstring& text) {
    vexaSendMessage(element, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
