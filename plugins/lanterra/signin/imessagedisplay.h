#pragma once
// A text for the user on a screen's message banner. Kinds: 0 error, 1 alert,
// 2 information; each screen shows them in the banner kinds its own design gives.

#include <string>

class IMessageDisplay {
public:
    static constexpr int Error = 0;
    static constexpr int Alert = 1;
    static constexpr int Information = 2;

    virtual void ShowMessage(int kind, const std::wstring& text) = 0;  // 0
    virtual void HideMessage() = 0;                                    // 1

protected:
    ~IMessageDisplay() = default;
};
