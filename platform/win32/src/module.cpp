#include "win32/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "moduletable.h"

namespace {

// The path in the C library's multibyte conversion, or byte by byte where that fails.
// ASCII, which every locale's character set keeps as it is, is widened directly.
std::wstring WidePath(const std::string& path) {
    if (std::all_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::wstring(path.begin(), path.end());
    }
    std::wstring wide(path.size(), L'\0');
    const std::size_t converted = std::mbstowcs(wide.data(), path.c_str(), wide.size());
    if (converted == static_cast<std::size_t>(-1)) {
        wide.assign(path.begin(), path.end());
    } else {
        wide.resize(converted);
    }
    return wide;
}

}  // namespace

extern "C" BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleNameOrAddress, HMODULE* module) {
    if (module == nullptr) {
        return FALSE;
    }
    *module = nullptr;
    if ((flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) == 0) {
        return FALSE;
    }
    Dl_info info{};
    if (dladdr(moduleNameOrAddress, &info) == 0 || info.dli_fbase == nullptr) {
        return FALSE;
    }
    *module = static_cast<HMODULE>(info.dli_fbase);
    return TRUE;
}

extern "C" DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD capacity) {
    if (buffer == nullptr || capacity == 0) {
        return 0;
    }
    if (const auto simulated = win32::ModuleTable::instance().path(module)) {
        const auto count = static_cast<DWORD>(std::min<std::size_t>(simulated->size(), capacity - 1));
        std::wmemcpy(buffer, simulated->data(), count);
        buffer[count] = L'\0';
        return count;
    }
    std::string path;
    if (module == nullptr) {
        char exe[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (length <= 0) {
            return 0;
        }
        path.assign(exe, static_cast<std::size_t>(length));
    } else {
        Dl_info info{};
        if (dladdr(module, &info) == 0 || info.dli_fname == nullptr || info.dli_fbase != module) {
            return 0;
        }
        path = info.dli_fname;
    }
    const std::wstring wide = WidePath(path);
    const auto count = static_cast<DWORD>(std::min<std::size_t>(wide.size(), capacity - 1));
    std::wmemcpy(buffer, wide.data(), count);
    buffer[count] = L'\0';
    return count;
}
