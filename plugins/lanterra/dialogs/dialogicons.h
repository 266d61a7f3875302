#pragma once
// The host's main icon as a dialog's two icons: the large one in the title bar and the
// task switcher, the small one in the caption.

#include <memory>

#include "host/pluginruntime.h"
#include "pluginresources/hiconcontainer.h"
#include "win32/types.h"

struct DialogIcons {
    std::shared_ptr<pluginresources::HIconContainer> big;
    std::shared_ptr<pluginresources::HIconContainer> small;
};

// Asks the host for its "MainIcon" and, when both sizes exist, sends the window
// WM_SETICON with the large and then the small one; the containers keep them for the
// window's life (both empty when nothing was set). Nothing without a runtime.
DialogIcons SetDialogIcons(IPluginRuntime* runtime, HWND window);
