/*
 * Creates a screen's window inside the sign-in frame and sets an element's text by message.
 */
#include "signin/viewelements.h"

#include "signin/vexawindowhandle.h"
#include "win32/messages.h"

HVEXAWND CreateScreenWindow(const std::shared_ptr<IVisualWindow>& parent, UINT templateId,
                            OQ::CWndMsgMap* view) {
    // A null parent or another kind of IVisualWindow makes the cast null, and no window is
    // created.
    const auto frame = std::dynamic_pointer_cast<VexaWindowHandle>(parent);
    if (!frame || frame->GetHandle() == nullptr) {
        return nullptr;
    }
    HVEXAWND window = nullptr;
    return vexaCreateByObjectID(&window, frame->GetHandle(), 0, templateId, view, 0) ? window : nullptr;
}

void SetElementText(HVEXAWND element, const std::wstring& text) {
    vexaSendMessage(element, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
