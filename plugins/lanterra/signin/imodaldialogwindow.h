#pragma once
// The screens that are modal dialogs or message boxes rather than child windows of the
// sign-in frame.

#include <memory>
#include <utility>

#include "signin/ivisualwindow.h"

class IModalDialogWindow {
public:
    virtual ~IModalDialogWindow() = default;
    // The same as the two-argument form with true.
    virtual void DisplayModal(std::shared_ptr<IVisualWindow> parent) {
        DisplayModal(std::move(parent), true);
    }                                                                                 // 1
    virtual void DisplayModal(std::shared_ptr<IVisualWindow> parent, bool flag) = 0;  // 2
};
