#pragma once
// The about box: the product's name, version and legal page, opened from the menus and
// run without blocking over the hub window, which it disables while it is open. The hub
// window reaches it through this interface, made by its factory.

#include "win32/types.h"

class IAboutDialog {
public:
    virtual ~IAboutDialog() = default;
    // Creates the window from layout template 20257 under the parent and runs it without
    // blocking; false when no window was made.
    virtual bool Show(HWND parent) = 0;
    // The dialog's window; null once it is closing or gone.
    virtual HWND GetWindow() const = 0;
    // Builds the legal page again in the current colour theme.
    virtual void ApplyTheme() = 0;
    // Closes the box: the parent is enabled again, the window destroyed and the owner
    // told once. Later calls do nothing.
    virtual void Close() = 0;
};
