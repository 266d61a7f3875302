#pragma once
// A message banner of a sign-in screen: a coloured strip with an icon and a text, in
// one of three kinds.

#include <string>

class IMessageWidget {
public:
    enum MessageType : int { None = 0, Alert = 1, Error = 2, Info = 3 };

    virtual ~IMessageWidget() = default;  // 0
    // Gives the banner the kind's look and the text; a kind without a look changes
    // nothing.
    virtual void ShowMessage(MessageType type, const std::wstring& text,
                             const std::wstring& secondText) = 0;  // 1
    virtual void HideMessage() = 0;                                // 2
    virtual void ShowAndAnnounce() = 0;                            // 3
};
