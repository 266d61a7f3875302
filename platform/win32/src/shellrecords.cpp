/*
 * Stores flash requests and shell executions for the whole process. Each method other than the
 * accessor of the single instance holds the one mutex for its full run, and readers return their
 * results by value, so what a caller holds does not change with later requests.
 */
#include "shellrecords.h"

namespace win32 {

ShellRecords& ShellRecords::instance() {
    static ShellRecords records;
    return records;
}

void ShellRecords::addFlash(const FLASHWINFO& info) {
    std::lock_guard lock(m_mutex);
    m_flashes.push_back(info);
    // The map keeps one entry per window, replaced by each new request, so a window's last flash
    // can be found even after the bounded journal has let it go. Entries stay until reset().
    m_lastFlashes[info.hwnd] = info;
}

std::vector<FLASHWINFO> ShellRecords::flashes() const {
    std::lock_guard lock(m_mutex);
    return m_flashes.toVector();
}

std::optional<FLASHWINFO> ShellRecords::lastFlash(HWND window) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_lastFlashes.find(window);
    if (found == m_lastFlashes.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::size_t ShellRecords::droppedFlashes() const {
    std::lock_guard lock(m_mutex);
    return m_flashes.dropped();
}

void ShellRecords::addExecution(sim::ShellExecution execution) {
    std::lock_guard lock(m_mutex);
    m_executions.push_back(std::move(execution));
}

std::vector<sim::ShellExecution> ShellRecords::executions() const {
    std::lock_guard lock(m_mutex);
    return m_executions.toVector();
}

std::size_t ShellRecords::executionCount() const {
    std::lock_guard lock(m_mutex);
    return m_executions.recorded();
}

// The count belongs to the caller and is handed on by reference, so each reader needs a variable
// of its own.
std::vector<sim::ShellExecution> ShellRecords::executionsSince(std::size_t& count) const {
    std::lock_guard lock(m_mutex);
    return m_executions.readSince(count);
}

std::size_t ShellRecords::droppedExecutions() const {
    std::lock_guard lock(m_mutex);
    return m_executions.dropped();
}

// All three are cleared under one lock, so that no reader finds a window's last flash while the
// journals are half emptied.
void ShellRecords::reset() {
    std::lock_guard lock(m_mutex);
    m_flashes.clear();
    m_lastFlashes.clear();
    m_executions.clear();
}

}  // namespace win32
