#pragma once
// What every edit of the library offers, over a window base TBase (OQ::CVexaWindow, or a
// base that subclasses the edit). An edit keeps its text as the element's text; a change
// of the text (WM_SETTEXT, or the user typing) sends the window its notices go to (the
// nearest window made with a factory, else the dialog) WM_COMMAND with the edit's id and
// EN_CHANGE, lParam the edit's handle; the keyboard focus entering and leaving it sends
// EN_SETFOCUS and EN_KILLFOCUS the same way.

#include <string>

#include "oq/vexamessages.h"
#include "oq/vexawindow.h"

namespace OQ {

template <class TBase = CVexaWindow>
class CVexaEditBaseT : public TBase {
public:
    using TBase::TBase;

    // The text the edit shows while it is empty (VEXAM_SETPROMPT); an empty text removes
    // it.
    void SetPrompt(const std::wstring& prompt) const {
        vexaSendMessage(Handle(), VEXAM_SETPROMPT, 0,
                        prompt.empty() ? 0 : reinterpret_cast<LPARAM>(prompt.c_str()));
    }

    // The frame's width and colour (VEXAM_SETCOLOR; 0xAARRGGBB).
    void SetFrame(int width, DWORD color) const {
        vexaSendMessage(Handle(), VEXAM_SETCOLOR, static_cast<WPARAM>(width), static_cast<LPARAM>(color));
    }

private:
    HVEXAWND Handle() const {
        if constexpr (requires(const TBase& base) { base.m_hVexaWnd; }) {
            return this->m_hVexaWnd;
        } else {
            return this->GetHandle();
        }
    }
};

}  // namespace OQ
