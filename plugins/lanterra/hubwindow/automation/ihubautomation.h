#pragma once
// The UI-automation side of the hub window: the interpreter of the automation commands
// that the automation listener sends, and the trace lines of the user's actions.

#include <string>

#include "win32/types.h"

class IHubAutomation {
public:
    virtual ~IHubAutomation() = default;
    // WM_COMMAND 35768: interprets one command of the automation listener, whose text
    // the window took from the listener's queue.
    virtual LRESULT Execute(const std::string& commandText, BOOL& handled) = 0;
    // A UI-action line of the command kind, whose path starts at the hub window.
    virtual void LogCommandAction(UINT controlId, const std::wstring& description) = 0;
    // A UI-action line of the message kind, whose path starts at the hub window.
    virtual void LogMessageAction(UINT message, WPARAM parameter, const std::wstring& description) = 0;
};
