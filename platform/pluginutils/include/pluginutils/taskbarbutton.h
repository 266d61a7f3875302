#pragma once
// The task-bar button of a window, as the task-bar registry knows it. The window's owner
// implements it and registers it with TaskBarExtensions, so that any plug-in can find it
// by the window's handle.

#include <memory>
#include <string>

#include "pluginutils/thumbnailtoolbar.h"
#include "win32/types.h"

namespace pluginutils {

class TaskBarButton {
public:
    virtual ~TaskBarButton();                  // 0
    virtual HWND GetWindowHandle() const = 0;  // 1: the window the button stands for
    // 2, 3: the badge drawn over the button's icon, with its accessible description.
    virtual void AddOverlayIcon(HICON icon, const std::wstring& description) = 0;
    virtual void RemoveOverlayIcon() = 0;
    // 4: the thumbnail toolbar of the button, made on the first call and the same one
    // afterwards. A button that has none gives an empty reference (the default).
    virtual std::shared_ptr<ThumbnailToolbar> CreateThumbnailToolbar();
};

}  // namespace pluginutils
