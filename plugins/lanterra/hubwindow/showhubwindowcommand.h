#pragma once
// "ShowHubWindow": the command that any part of the client runs by name to bring the hub
// window to the front, shown and restored. The plug-in registers it with the command
// manager at start-up and removes it at unload.

#include <memory>
#include <string>

#include "pluginutils/command.h"
#include "win32/types.h"

class ShowHubWindowCommand final : public pluginutils::Command {
public:
    explicit ShowHubWindowCommand(HWND hubWindow) : m_hubWindow(hubWindow) {}

    // The context is not read.
    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    bool isEnabled() const override { return true; }
    std::string getName() const override;

private:
    HWND m_hubWindow;
};
