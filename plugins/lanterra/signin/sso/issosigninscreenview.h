#pragma once
// The single-sign-on screen's view: the user's avatar and display name, "Sign In", the
// reset link and a message banner.

#include <memory>
#include <string>

#include "qarn/photo.h"
#include "signin/iview.h"

class ISSOSignInScreenView : public IView {
public:
    virtual void SetApplicationLogo(long value) = 0;  // 9
    // The user's display name; an empty text empties it.
    virtual void SetStatusText(const std::wstring& text) = 0;  // 10
    // Puts the photo into the avatar when it has data; otherwise the avatar keeps what it
    // shows.
    virtual void SetImage(std::shared_ptr<QarnUnified::Photo> photo) = 0;  // 11
    // Sets the reset link's text again. The flag, the client's team-messaging mode, is
    // remembered; the text does not depend on it.
    virtual void UpdateResetLink(bool teamMessagingMode) = 0;  // 12
};
