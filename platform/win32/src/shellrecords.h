#pragma once

#include <mutex>
#include <vector>

#include "win32/shellsim.h"

namespace win32 {

// What the shell was asked to do for windows: flash requests and shell executions.
class ShellRecords {
public:
    static ShellRecords& instance();

    void addFlash(const FLASHWINFO& info);
    std::vector<FLASHWINFO> flashes() const;
    void addExecution(sim::ShellExecution execution);
    std::vector<sim::ShellExecution> executions() const;
    void reset();

private:
    ShellRecords() = default;

    mutable std::mutex m_mutex;
    std::vector<FLASHWINFO> m_flashes;
    std::vector<sim::ShellExecution> m_executions;
};

}  // namespace win32
