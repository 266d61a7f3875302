#pragma once
// The thumbnail toolbar of a window's task-bar button: up to seven buttons in the
// button's preview, each with an icon, a tool tip and an action that runs when the user
// clicks it. Whoever asks the window's TaskBarButton for it sets the buttons; the owner
// attaches the toolbar to the shell's task-bar list each time the shell reports the
// button made, and detaches it when the window is hidden (its button goes).
//
// The shell takes a toolbar's buttons once per task-bar button: the buttons go to the
// shell at the first attachment that finds some (or, when attached, at the first
// setButtons); from then on a change keeps the same ids and updates them. Failures are
// logged through the runtime at level 2.

#include <functional>
#include <string>
#include <vector>

#include "com/comptr.h"
#include "com/taskbarlist.h"
#include "host/pluginruntime.h"
#include "win32/types.h"

namespace pluginutils {

class ThumbnailToolbar {
public:
    struct Button {
        UINT id = 0;
        HICON icon = nullptr;
        std::wstring tooltip;
        bool enabled = true;
        bool hidden = false;
        std::function<void()> action;
    };

    // Attached to the list when one is given (it may be null: attached later).
    ThumbnailToolbar(IPluginRuntime* runtime, HWND window, com::ComPtr<ITaskbarList3> list);
    ThumbnailToolbar(const ThumbnailToolbar&) = delete;
    ThumbnailToolbar& operator=(const ThumbnailToolbar&) = delete;

    // The toolbar now shows on the window's button through the list: its buttons go to
    // the shell.
    void attach(IPluginRuntime* runtime, HWND window, com::ComPtr<ITaskbarList3> list);
    // The window's button is gone: the toolbar lets the list go and keeps its buttons.
    void detach();
    bool isAttached() const { return static_cast<bool>(m_list); }

    // The toolbar's buttons, at most seven, in order. False, changing nothing, for more
    // than seven, or when the shell has the buttons already and the ids differ.
    bool setButtons(std::vector<Button> buttons);
    // A click on the button of that id (WM_COMMAND with THBN_CLICKED): runs its action;
    // false when the toolbar has no such button.
    bool onButtonClick(WORD buttonId);

private:
    void showButtons();
    std::vector<THUMBBUTTON> Records() const;
    void LogFailure(const wchar_t* what, HRESULT result) const;

    IPluginRuntime* m_runtime;
    HWND m_window;
    com::ComPtr<ITaskbarList3> m_list;
    std::vector<Button> m_buttons;
    bool m_shown = false;  // the shell has the buttons of this attachment
};

}  // namespace pluginutils
