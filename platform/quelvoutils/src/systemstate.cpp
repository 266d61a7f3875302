/*
 * Keeps the simulated answers about the machine and process behind one mutex, so that tests can
 * set them while client code reads them on other threads. Getters return copies, which stay valid
 * after the lock is released.
 */
#include "systemstate.h"

#include <utility>

namespace quelvoutils {

SystemState& SystemState::instance() {
    static SystemState state;
    return state;
}

bool SystemState::perMonitorDpi() const {
    std::lock_guard lock(m_lock);
    return m_perMonitorDpi;
}

void SystemState::setPerMonitorDpi(bool aware) {
    std::lock_guard lock(m_lock);
    m_perMonitorDpi = aware;
}

HRESULT SystemState::enableNonClientDpiScaling(HWND window) {
    std::lock_guard lock(m_lock);
    // Recorded whatever the result, so a window whose scaling fails is listed too, and one asked
    // for twice is listed twice.
    m_scalingWindows.push_back(window);
    return m_scalingResult;
}

void SystemState::setNonClientDpiScalingResult(HRESULT result) {
    std::lock_guard lock(m_lock);
    m_scalingResult = result;
}

std::vector<HWND> SystemState::nonClientDpiScalingWindows() const {
    std::lock_guard lock(m_lock);
    return m_scalingWindows;
}

// Copies both texts under one lock, so they come from the same setMemoryUsage call.
void SystemState::memoryUsage(std::wstring& workingSet, std::wstring& privateBytes) const {
    std::lock_guard lock(m_lock);
    workingSet = m_workingSet;
    privateBytes = m_privateBytes;
}

void SystemState::setMemoryUsage(std::wstring workingSet, std::wstring privateBytes) {
    std::lock_guard lock(m_lock);
    m_workingSet = std::move(workingSet);
    m_privateBytes = std::move(privateBytes);
}

int SystemState::osVersion() const {
    std::lock_guard lock(m_lock);
    return m_osVersion;
}

void SystemState::setOsVersion(int version) {
    std::lock_guard lock(m_lock);
    m_osVersion = version;
}

// Writes the fields directly: the setters take the same mutex, which is not recursive. The values
// must match the initializers in the header.
void SystemState::reset() {
    std::lock_guard lock(m_lock);
    m_osVersion = DefaultOsVersion;
    m_perMonitorDpi = false;
    m_scalingResult = S_OK;
    m_scalingWindows.clear();
    m_workingSet = DefaultMemoryUsage;
    m_privateBytes = DefaultMemoryUsage;
}

}  // namespace quelvoutils
