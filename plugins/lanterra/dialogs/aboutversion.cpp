/*
 * Formats the about box's version texts from values passed in, without any system call.
 */
#include "dialogs/aboutversion.h"

std::wstring ProductVersionText(const VS_FIXEDFILEINFO* info) {
    if (info == nullptr) {
        return L"0.0.0.0";
    }
    return std::to_wstring(HIWORD(info->dwProductVersionMS)) + L"." +
           std::to_wstring(LOWORD(info->dwProductVersionMS)) + L"." +
           std::to_wstring(HIWORD(info->dwProductVersionLS)) + L"." +
           std::to_wstring(LOWORD(info->dwProductVersionLS));
}

std::wstring BuildText(DWORD buildNumber, const std::wstring& runtimeVersion) {
    return std::to_wstring(buildNumber) + L" " + runtimeVersion;
}
