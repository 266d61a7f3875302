#pragma once
// The window of a message banner: its text, text colour, background and icon.

#include <cstdint>
#include <memory>
#include <string>

#include "text/iresourceobject.h"

class IMessageWidgetView {
public:
    virtual ~IMessageWidgetView() = default;                                             // 0
    virtual void SetText(const std::wstring& text) = 0;                                  // 1
    virtual void SetTextColor(const std::uint32_t& colour) = 0;                          // 2
    virtual void SetSecondaryText(const std::wstring& text) = 0;                         // 3
    virtual void SetBackground(std::shared_ptr<Resource::IResourceObject> picture) = 0;  // 4
    virtual void SetIcon(std::shared_ptr<Resource::IResourceObject> picture) = 0;        // 5
    // Hides the banner and closes the screen-reader box.
    virtual void Hide() = 0;  // 6
    // Shows the banner and, while a screen reader is on, hands it the banner's text.
    virtual void Show() = 0;  // 7
};
