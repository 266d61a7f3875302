#pragma once
// base::ObjLocator: loads the back-end modules, keys each by the identifier it reports,
// finds the class object among them and unloads them.

#include <string>

#include "com/guid.h"

namespace base {

class ObjLocator {
public:
    virtual ~ObjLocator() = default;
    virtual void Load(const std::wstring& folder, const std::wstring& fileName) = 0;    // 0
    virtual void Unload(const std::wstring& folder, const std::wstring& fileName) = 0;  // 1
    // 2: 1 when a module served the object into `object`.
    virtual int GetClassObject(GUID classId, GUID interfaceId, void** object) = 0;
};

}  // namespace base
