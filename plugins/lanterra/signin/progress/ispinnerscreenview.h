#pragma once
// The progress screen's view: a status text and a progress animation over either the
// user's photo with the user's name (the photo panel) or the product logo (the logo
// panel). It shows no banner and has no user actions.

#include <memory>
#include <string>

#include "qarn/photo.h"
#include "signin/iview.h"

class ISpinnerScreenView : public IView {
public:
    // An empty text first makes the observers choose photo or logo again.
    virtual void SetStatusText(const std::wstring& text) = 0;
    virtual void ShowProgressAnimation(bool visible) = 0;
    // Switches to the logo panel.
    virtual void ShowLogo() = 0;
    // Switches to the photo panel with the name, and with the photo's picture when it
    // has data.
    virtual void SetImage(const std::wstring& name, std::shared_ptr<QarnUnified::Photo> photo) = 0;
};
