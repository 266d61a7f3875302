#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "com/hresult.h"
#include "win32/types.h"

namespace quelvoutils {

// What the simulation answers about the machine and the process, and the windows whose
// frame scaling was asked for.
class SystemState {
public:
    static SystemState& instance();

    bool perMonitorDpi() const;
    void setPerMonitorDpi(bool aware);
    // Records the call and gives the result the simulation set.
    HRESULT enableNonClientDpiScaling(HWND window);
    void setNonClientDpiScalingResult(HRESULT result);
    std::vector<HWND> nonClientDpiScalingWindows() const;
    void memoryUsage(std::wstring& workingSet, std::wstring& privateBytes) const;
    void setMemoryUsage(std::wstring workingSet, std::wstring privateBytes);
    int osVersion() const;
    void setOsVersion(int version);
    void reset();

private:
    SystemState() = default;

    static constexpr const wchar_t* DefaultMemoryUsage = L"0 KB";
    static constexpr int DefaultOsVersion = 10;

    mutable std::mutex m_lock;
    bool m_perMonitorDpi = false;
    HRESULT m_scalingResult = S_OK;
    std::vector<HWND> m_scalingWindows;
    std::wstring m_workingSet = DefaultMemoryUsage;
    std::wstring m_privateBytes = DefaultMemoryUsage;
    int m_osVersion = DefaultOsVersion;
};

}  // namespace quelvoutils
