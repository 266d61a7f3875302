#include "shellrecords.h"

namespace win32 {

ShellRecords& ShellRecords::instance() {
    static ShellRecords records;
    return records;
}

void ShellRecords::addFlash(const FLASHWINFO& info) {
    std::lock_guard lock(m_mutex);
    m_flashes.push_back(info);
}

std::vector<FLASHWINFO> ShellRecords::flashes() const {
    std::lock_guard lock(m_mutex);
    return m_flashes;
}

void ShellRecords::addExecution(sim::ShellExecution execution) {
    std::lock_guard lock(m_mutex);
    m_executions.push_back(std::move(execution));
}

std::vector<sim::ShellExecution> ShellRecords::executions() const {
    std::lock_guard lock(m_mutex);
    return m_executions;
}

void ShellRecords::reset() {
    std::lock_guard lock(m_mutex);
    m_flashes.clear();
    m_executions.clear();
}

}  // namespace win32
