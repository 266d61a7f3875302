/*
 * Finds the module by the address of this very function, so the answer is the library's folder and
 * not that of the host program.
 */
#include "libraryfolder.h"

#include "win32/module.h"

namespace zwv {

namespace {

constexpr DWORD kPathCapacity = 4096;

}  // namespace

std::wstring LibraryFolder() {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(&LibraryFolder), &module)) {
        return {};
    }
    std::wstring path(kPathCapacity, L'\0');
    // A failed call returns 0, which leaves an empty path and so an empty folder;
    // "/opt/app/lib.so" gives "/opt/app".
    path.resize(GetModuleFileNameW(module, path.data(), kPathCapacity));
    const std::size_t separator = path.rfind(L'/');
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

}  // namespace zwv
