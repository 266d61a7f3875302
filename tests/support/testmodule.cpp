#include "support/testmodule.h"

#include "win32/module.h"

HINSTANCE TestModule() {
    HMODULE module = nullptr;
    // The function's own address identifies the module; the reference count is unchanged, so no
    // release is owed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&TestModule), &module);
    return module;
}
