#pragma once
// The hub window's task-bar button: made with the window, registered with the task-bar
// registry when the shell reports the button, with its overlay badge and thumbnail
// toolbar.

#include "host/pluginruntime.h"
#include "pluginutils/taskbarbutton.h"
#include "win32/types.h"

class IHubTaskBarButton : public pluginutils::TaskBarButton {
public:
    virtual void SetRuntime(IPluginRuntime* runtime) = 0;
    // The registered message "TaskbarButtonCreated".
    virtual LRESULT OnTaskbarButtonCreated() = 0;
    // The window is being hidden: the thumbnail toolbar, when there is one, lets go.
    virtual void DetachThumbnailToolbar() = 0;
    // A click on a thumbnail-toolbar button; false when there is no toolbar or the button
    // is none of its.
    virtual bool OnThumbnailButtonClick(WORD buttonId) = 0;
};
