#pragma once
// A command of another plug-in, for tests: registered under a name, it keeps the
// contexts it was run with. Used by tests and the simulated client, never by the plug-in.

#include <memory>
#include <string>
#include <vector>

#include "pluginutils/command.h"

namespace pluginutils::sim {

class RecordingCommand final : public Command {
public:
    explicit RecordingCommand(std::string name, bool enabled = true);

    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    bool isEnabled() const override { return m_enabled; }
    std::string getName() const override { return m_name; }

    // The context of each run, in order (an empty reference when the caller gave none).
    const std::vector<std::shared_ptr<QuelvoSelectionContextStruct>>& contexts() const { return m_contexts; }

private:
    std::string m_name;
    bool m_enabled;
    std::vector<std::shared_ptr<QuelvoSelectionContextStruct>> m_contexts;
};

}  // namespace pluginutils::sim
