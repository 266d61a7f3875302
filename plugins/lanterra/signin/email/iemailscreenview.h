#pragma once
// The e-mail address screen's view: the address edit with its prompt, the Continue button
// (or, while the framework works, a progress row with the state's text), the "Advanced
// settings" link and a message banner.

#include <string>

#include "signin/iview.h"
#include "win32/types.h"

class IEmailScreenView : public IView {
public:
    // The host's logo value; the screen shows the logo of its layout instead.
    virtual void SetApplicationLogo(ULONGLONG logo) = 0;  // 9
    // Puts the address into the edit and gives the keyboard focus to Continue, or to the
    // edit while Continue cannot be used.
    virtual void SetEmailAddress(const std::wstring& address) = 0;  // 10
    // The text the empty edit shows.
    virtual void SetPrompt(const std::wstring& prompt) = 0;    // 11
    virtual void EnableContinue(bool enabled) = 0;             // 12
    virtual void SetStatusText(const std::wstring& text) = 0;  // 13
};
