/*
 * Maps names to commands and records each attempt to run one, whether or not a command ran. A run
 * looks the command up under the lock, then calls it with the lock released. The mutex is not
 * recursive, so a command that called back into the registry under the lock would block itself.
 */
#include "commandregistry.h"

#include <utility>

#include "journal.h"
#include "journaltext.h"

namespace pluginutils {
namespace {

sim::CommandRun RunRecord(const std::string& name, const QuelvoSelectionContextStruct* context) {
    sim::CommandRun run;
    run.name = name;
    run.hasContext = context != nullptr;
    if (context == nullptr) {
        return run;
    }
    // Copied into plain strings, so the record stays as it was at the call even if the command
    // changes its context.
    for (const auto& [key, value] : context->textArguments) {
        run.textArguments.emplace(key.Str(), value.Str());
    }
    run.numberArguments = context->numberArguments;
    run.contextFlag = context->flag;
    return run;
}

}  // namespace

CommandRegistry& CommandRegistry::instance() {
    static CommandRegistry registry;
    return registry;
}

bool CommandRegistry::add(std::shared_ptr<Command> command) {
    // A null command gets the empty name here and is refused below together with unnamed ones.
    const std::string name = command ? command->getName() : std::string();
    Journal::instance().record("CommandManager.addCommand(" + (command ? QuotedText(name) : "null") + ")");
    if (name.empty()) {
        return false;
    }
    std::shared_ptr<Command> replaced;  // released without the lock
    std::lock_guard lock(m_mutex);
    // A new name first gets an empty entry, so the exchange returns null; a known name returns the
    // old command. Being declared before the lock, that command is destroyed after the unlock, and
    // its destructor may use the registry.
    replaced = std::exchange(m_commands[name], std::move(command));
    return true;
}

bool CommandRegistry::remove(const std::string& name) {
    Journal::instance().record("CommandManager.removeCommandByName(" + QuotedText(name) + ")");
    std::shared_ptr<Command> removed;  // released without the lock
    std::lock_guard lock(m_mutex);
    const auto it = m_commands.find(name);
    if (it == m_commands.end()) {
        return false;
    }
    removed = std::move(it->second);
    m_commands.erase(it);
    return true;
}

bool CommandRegistry::run(const std::string& name, std::shared_ptr<QuelvoSelectionContextStruct> context) {
    Journal::instance().record("CommandManager.runCommandByName(" + QuotedText(name) + ")");
    // Taken before the context is moved into the command. An unknown or disabled command still
    // leaves a record, with ran false.
    sim::CommandRun record = RunRecord(name, context.get());
    const auto command = find(name);
    record.ran = command && command->isEnabled();
    const bool ran = record.ran;
    {
        std::lock_guard lock(m_mutex);
        // Stored before the command executes, so a run started from inside it is recorded after
        // this one.
        m_runs.push_back(std::move(record));
    }
    if (ran) {
        command->execute(std::move(context));
    }
    return ran;
}

std::vector<sim::CommandRun> CommandRegistry::runs() const {
    std::lock_guard lock(m_mutex);
    return m_runs.toVector();
}

std::size_t CommandRegistry::runCount() const {
    std::lock_guard lock(m_mutex);
    return m_runs.recorded();
}

std::vector<sim::CommandRun> CommandRegistry::runsSince(std::size_t& count) const {
    std::lock_guard lock(m_mutex);
    return m_runs.readSince(count);
}

std::size_t CommandRegistry::droppedRuns() const {
    std::lock_guard lock(m_mutex);
    return m_runs.dropped();
}

std::vector<std::string> CommandRegistry::names() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> result;
    for (const auto& entry : m_commands) {
        result.push_back(entry.first);
    }
    return result;
}

void CommandRegistry::reset() {
    std::map<std::string, std::shared_ptr<Command>> released;  // released without the lock
    std::lock_guard lock(m_mutex);
    released.swap(m_commands);
    m_runs.clear();
}

// Returns a shared reference, which keeps a command alive while it executes even if it removes
// itself from the map.
std::shared_ptr<Command> CommandRegistry::find(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_commands.find(name);
    return it == m_commands.end() ? nullptr : it->second;
}

}  // namespace pluginutils
