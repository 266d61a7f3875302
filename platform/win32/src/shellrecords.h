#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "win32/shellsim.h"

namespace win32 {

// What the shell was asked to do for windows: flash requests and shell executions, the
// last ones kept, and each window's last flash request.
class ShellRecords {
public:
    static ShellRecords& instance();

    void addFlash(const FLASHWINFO& info);
    std::vector<FLASHWINFO> flashes() const;
    std::optional<FLASHWINFO> lastFlash(HWND window) const;
    std::size_t droppedFlashes() const;
    void addExecution(sim::ShellExecution execution);
    std::vector<sim::ShellExecution> executions() const;
    std::size_t executionCount() const;
    std::vector<sim::ShellExecution> executionsSince(std::size_t& count) const;
    std::size_t droppedExecutions() const;
    void reset();

private:
    ShellRecords() = default;

    mutable std::mutex m_mutex;
    simjournal::BoundedJournal<FLASHWINFO> m_flashes;
    std::map<HWND, FLASHWINFO> m_lastFlashes;
    simjournal::BoundedJournal<sim::ShellExecution> m_executions;
};

}  // namespace win32
