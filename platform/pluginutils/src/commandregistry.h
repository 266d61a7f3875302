#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "pluginutils/command.h"
#include "pluginutils/sim.h"
#include "simjournal/boundedjournal.h"

namespace pluginutils {

// The command manager's commands by name and the record of the runs (the last ones
// kept). Commands run
// without the lock, so that they may add, remove or run commands themselves.
class CommandRegistry {
public:
    static CommandRegistry& instance();

    bool add(std::shared_ptr<Command> command);
    bool remove(const std::string& name);
    bool run(const std::string& name, std::shared_ptr<QuelvoSelectionContextStruct> context);

    std::vector<sim::CommandRun> runs() const;
    std::size_t runCount() const;
    std::vector<sim::CommandRun> runsSince(std::size_t& count) const;
    std::size_t droppedRuns() const;
    std::vector<std::string> names() const;
    void reset();

private:
    CommandRegistry() = default;
    std::shared_ptr<Command> find(const std::string& name) const;

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Command>> m_commands;
    simjournal::BoundedJournal<sim::CommandRun> m_runs;
};

}  // namespace pluginutils
