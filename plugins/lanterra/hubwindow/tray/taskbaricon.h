#pragma once
// The flashing of the hub window's task-bar button: the flash record of the window as it
// was when the caption was set up, and the runtime that the traces go through.

#include <memory>

#include "host/pluginruntime.h"
#include "hubwindow/tray/itaskbaricon.h"
#include "win32/flash.h"

class TaskBarIcon final : public ITaskBarIcon {
public:
    // The record of the window's current handle: nothing flashing yet.
    static std::shared_ptr<TaskBarIcon> initFlashInfo(HWND window, IPluginRuntime* runtime);

    TaskBarIcon(HWND window, IPluginRuntime* runtime);

    // Four flashes of the button on a timer, or the stop. Whether the request reached
    // the window: the desktop's own answer is the caption's previous state, which says
    // nothing about the flashing.
    bool setFlashingState(bool flash) override;

private:
    FLASHWINFO m_info;
    IPluginRuntime* m_runtime;  // not owned
};
