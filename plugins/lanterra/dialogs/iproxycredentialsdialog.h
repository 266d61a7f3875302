#pragma once
// The small dialog that asks the user for the credentials of a proxy server that wants
// them: the framework's text in its message line, a user-name field, a password field,
// OK and Cancel (layout template 21883). It keeps what the user typed for its owner and
// reports through its result callable, given at creation, whether the user cancelled
// (true after Cancel or closing, with both fields emptied; false after OK with both
// filled). The owner then reads the fields and destroys the window. UI thread only.

#include <functional>
#include <string>

#include "secure/securestring.h"
#include "win32/types.h"

class IProxyCredentialsDialog {
public:
    // Called with true when the user cancelled, false after OK.
    using ResultCallable = std::function<void(bool cancelled)>;

    virtual ~IProxyCredentialsDialog() = default;

    // Makes the dialog's window from layout template 21883 of this library, without a
    // parent; false when it could not be made.
    virtual bool Create() = 0;
    // The dialog's window; null before Create and once destroyed.
    virtual HWND GetWindow() const = 0;
    // Destroys the window when it exists.
    virtual void Destroy() = 0;
    // What the user typed, as the dialog kept it at its end.
    virtual std::wstring GetUserName() const = 0;
    virtual qarn::SecureString GetPassword() const = 0;
};
