#pragma once
// base::ObjLocatorImpl: the loaded back-end modules, by the text of the identifier each
// reports (braces, capitals), with their handle, folder and file name in lower case. Only
// absolute paths are loaded: a module is never looked for by its name alone.

#include <map>
#include <string>

#include "webview/objlocator.h"
#include "win32/types.h"

namespace base {

class ObjLocatorImpl final : public ObjLocator {
public:
    ObjLocatorImpl() = default;
    ~ObjLocatorImpl() override;
    ObjLocatorImpl(const ObjLocatorImpl&) = delete;
    ObjLocatorImpl& operator=(const ObjLocatorImpl&) = delete;

    void Load(const std::wstring& folder, const std::wstring& fileName) override;
    void Unload(const std::wstring& folder, const std::wstring& fileName) override;
    int GetClassObject(GUID classId, GUID interfaceId, void** object) override;

    // How many modules are recorded.
    std::size_t ModuleCount() const { return m_modules.size(); }

private:
    struct Module {
        HMODULE handle = nullptr;
        std::wstring folder;
        std::wstring fileName;
    };

    bool IsRecorded(const std::wstring& folder, const std::wstring& fileName) const;

    std::map<std::wstring, Module> m_modules;
};

}  // namespace base
