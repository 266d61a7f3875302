/*
 * Answers which module an address belongs to and which file a module came from. Simulated modules
 * are looked up in ModuleTable, and real ones through the dynamic linker, whose load address
 * serves as the module handle. File names then pass through helpers that cut them to the caller's
 * buffer and always terminate them.
 */
#include "win32/module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>

#include "moduletable.h"

namespace {

// The path in the C library's multibyte conversion, or byte by byte where that fails.
std::wstring WidePath(const std::string& path) {
    // Each wide character uses at least one byte of the path, so this size is enough. The string
    // keeps its own terminator, so it does not matter if mbstowcs fills the buffer without writing
    // one.
    std::wstring wide(path.size(), L'\0');
    const std::size_t converted = std::mbstowcs(wide.data(), path.c_str(), wide.size());
    if (converted == static_cast<std::size_t>(-1)) {
        wide.assign(path.begin(), path.end());
    } else {
        wide.resize(converted);
    }
    return wide;
}

DWORD CopyTruncated(std::wstring_view text, LPWSTR buffer, DWORD capacity) {
    // Needs a capacity of at least 1, since 0 - 1 would wrap around and remove the limit. With a
    // capacity of 4, "abcdef" gives "abc" and returns 3, the count without the terminator.
    const auto count = static_cast<DWORD>(std::min<std::size_t>(text.size(), capacity - 1));
    std::wmemcpy(buffer, text.data(), count);
    buffer[count] = L'\0';
    return count;
}

// The path into the buffer, as much as fits. ASCII, which every locale's character set
// keeps as it is, is widened directly.
DWORD CopyPath(std::string_view path, LPWSTR buffer, DWORD capacity) {
    if (!std::all_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return CopyTruncated(WidePath(std::string(path)), buffer, capacity);
    }
    const auto count = static_cast<DWORD>(std::min<std::size_t>(path.size(), capacity - 1));
    std::copy_n(path.begin(), count, buffer);
    buffer[count] = L'\0';
    return count;
}

// The program's own file, whatever name it was started by.
DWORD CopyProgramPath(LPWSTR buffer, DWORD capacity) {
    char exe[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) {
        return 0;
    }
    // readlink does not terminate what it writes, so the length alone marks the end of the path.
    return CopyPath(std::string_view(exe, static_cast<std::size_t>(length)), buffer, capacity);
}

// The base address of the program itself.
const void* ProgramBase() {
    void* const program = dlopen(nullptr, RTLD_LAZY);
    link_map* map = nullptr;
    Dl_info info{};
    // The link map's l_ld points into the program's own image, so dladdr on it yields the base
    // address. The map's l_addr would not do: it is an offset, and 0 for a program linked at a
    // fixed address.
    const bool found = program != nullptr && dlinfo(program, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr &&
                       dladdr(map->l_ld, &info) != 0;
    if (program != nullptr) {
        dlclose(program);
    }
    return found ? info.dli_fbase : nullptr;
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
    // The argument is taken as an address, not a name: dladdr finds the loaded file that contains
    // it.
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
    // Simulated modules come first, as their handles are made-up numbers that the dynamic linker
    // knows nothing about.
    if (const auto simulated = win32::ModuleTable::instance().path(module)) {
        return CopyTruncated(*simulated, buffer, capacity);
    }
    if (module == nullptr || module == ProgramBase()) {
        return CopyProgramPath(buffer, capacity);
    }
    Dl_info info{};
    // dladdr accepts any address inside a library, so the base is compared to turn away addresses
    // that are not module handles.
    if (dladdr(module, &info) == 0 || info.dli_fname == nullptr || info.dli_fbase != module) {
        return 0;
    }
    return CopyPath(info.dli_fname, buffer, capacity);
}
