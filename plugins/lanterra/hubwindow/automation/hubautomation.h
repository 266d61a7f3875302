#pragma once
// The hub window's UI automation: the interpreter of the commands that a test driver
// sends through the automation listener, and the trace lines of the user's actions on
// the hub window.
//
// A command names its target window by a path through the window class library's tree,
// from the hub window down; the interpreter checks that the target is shown and enabled
// and posts the message the command asks for (so the command runs after it returns). It
// acts only in automation mode and reports problems and completion to the listener.
// Sign-in data and headset commands reach their receivers through the client utility
// library's text queues, by number, and are never logged. UI thread only.

#include <string>

#include "hubwindow/automation/automationcommandtext.h"
#include "hubwindow/automation/ihubautomation.h"
#include "hubwindow/automation/ihubautomationowner.h"
#include "oq/vexaapi.h"

class HubAutomation final : public IHubAutomation {
public:
    // The window owns the interpreter and outlives it.
    explicit HubAutomation(IHubAutomationOwner& window);

    LRESULT Execute(const std::string& commandText, BOOL& handled) override;
    void LogCommandAction(UINT controlId, const std::wstring& description) override;
    void LogMessageAction(UINT message, WPARAM parameter, const std::wstring& description) override;

private:
    // The window the path names, or null (a warning is queued then).
    HVEXAWND FindTarget(const AutomationCommandText& command) const;
    void Act(const AutomationCommandText& command, HVEXAWND target) const;
    bool AutomationMode() const;
    // The path of the hub window in trace lines; empty outside automation mode.
    std::wstring HubWindowPath() const;
    void Trace(const std::wstring& record) const;

    IHubAutomationOwner& m_window;
};
