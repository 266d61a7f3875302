/*
 * Registers a window class and returns the caller's own name pointer, not a copy, or null on
 * failure.
 */
#include "nativeclass.h"

namespace OQ {

LPCWSTR RegisterNativeClass(LPCWSTR name, WNDPROC procedure) {
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0 ? name : nullptr;
}

}  // namespace OQ
