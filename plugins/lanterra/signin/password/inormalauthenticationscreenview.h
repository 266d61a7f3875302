#pragma once
// The user-name-and-password screen's view: the prompt, the user-name and password
// edits (the password edit can stand for a remembered password), Sign In and the
// forgot-password link. The password is only ever read as a secure string.

#include <string>

#include "secure/securestring.h"
#include "signin/iview.h"

class INormalAuthenticationScreenView : public IView {
public:
    virtual void SetUsername(const std::wstring& userName) = 0;  // 9
    // In dummy-password mode the password edit stands for a remembered password and its
    // text is not used.
    virtual void SetDummyPasswordMode(bool dummy) = 0;  // 10
    virtual bool IsPasswordTyped() = 0;                 // 11
    // Shows the link while the address is not empty; the address becomes its hint.
    virtual void SetForgotPasswordUrl(const std::wstring& url) = 0;  // 12
    virtual void SetApplicationLogo(long value) = 0;                 // 13
    virtual void SetPrompt(const std::wstring& prompt) = 0;          // 14
    virtual void SetUsernameDisabled(bool disabled) = 0;             // 15
    // Focuses the user-name edit when empty, else the password edit when empty, else
    // Sign In.
    virtual void FocusFirstEmptyField() = 0;              // 16
    virtual std::wstring GetUsername() = 0;               // 17
    virtual void SetUsernameReadOnly(bool readOnly) = 0;  // 18
    virtual qarn::SecureString GetPassword() = 0;         // 19
};
