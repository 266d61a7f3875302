#pragma once
// "RequestRelaunch": asks the host runtime to relaunch the client, after the current
// message of the UI thread, so that the caller's command returns first.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "pluginutils/command.h"

class RelaunchCommand final : public pluginutils::Command {
public:
    explicit RelaunchCommand(IPluginRuntime* runtime) : m_runtime(runtime) {}  // not owned

    // The context is not read.
    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    bool isEnabled() const override { return true; }
    std::string getName() const override;

private:
    IPluginRuntime* m_runtime;
};
