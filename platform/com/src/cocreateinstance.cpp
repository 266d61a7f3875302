/*
 * Creates the task-bar list after checking the arguments in a fixed order: an unknown class
 * answers REGDB_E_CLASSNOTREG even when an outer object is given.
 */
#include "com/cocreateinstance.h"

#include "com/taskbarlist.h"
#include "taskbarlist.h"
#include "taskbarshell.h"

extern "C" HRESULT CoCreateInstance(REFCLSID classId, IUnknown* outer, DWORD /*context*/, REFIID interfaceId,
                                    void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (classId != CLSID_TaskbarList || !com::TaskbarShell::instance().available()) {
        return REGDB_E_CLASSNOTREG;
    }
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    auto* list = new com::TaskbarList();
    const HRESULT result = list->QueryInterface(interfaceId, object);
    // Drops the creation reference, leaving the caller's from a successful query, or none after a
    // failed one.
    list->Release();
    return result;
}
