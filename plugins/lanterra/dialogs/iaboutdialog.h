#pragma once
// The about box: the product's name, version and legal page, opened from the menus and
// run without blocking. Its body comes with the dialogs; the hub window reaches it
// through this interface, made by its factory.

#include "win32/types.h"

class IAboutDialog {
public:
    virtual ~IAboutDialog() = default;
    // Creates the window from layout template 20257 under the parent and runs it without
    // blocking; false when no window was made.
    virtual bool Show(HWND parent) = 0;
    // The dialog's window; null once it is gone.
    virtual HWND GetWindow() const = 0;
};
