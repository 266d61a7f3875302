/*
 * Keeps a table of loaded modules and asks them for class objects. Load adds a module under the
 * identifier it reports, Unload removes it by folder and file name, and the destructor frees what
 * is left. Each record stands for one reference on its module handle, released exactly when the
 * record goes. Names are compared in lower case, while the file is opened with the spelling given.
 */
#include "objlocatorimpl.h"

#include <algorithm>
#include <cwctype>

#include "webviewcontract/exports.h"
#include "win32/module.h"

namespace base {

namespace {

// Room for the identifier's text, as the key is written.
constexpr int kKeyCapacity = 256;

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
    return text;
}

bool IsAbsolute(const std::wstring& path) { return !path.empty() && path.front() == L'/'; }

// The export as its own type; through a function type without parameters, the one that
// converts to any other.
template <class Function>
Function ExportOf(HMODULE module, const char* name) {
    using Generic = void (*)();
    return reinterpret_cast<Function>(reinterpret_cast<Generic>(GetProcAddress(module, name)));
}

std::wstring KeyOf(const GUID& id) {
    wchar_t text[kKeyCapacity] = {};
    StringFromGUID2(id, text, kKeyCapacity);
    return text;
}

}  // namespace

ObjLocatorImpl::~ObjLocatorImpl() {
    for (const auto& [key, module] : m_modules) {
        FreeLibrary(module.handle);
    }
    m_modules.clear();
}

// Both arguments must already be in lower case, as the records are.
bool ObjLocatorImpl::IsRecorded(const std::wstring& folder, const std::wstring& fileName) const {
    return std::any_of(m_modules.begin(), m_modules.end(), [&](const auto& entry) {
        return entry.second.fileName == fileName && entry.second.folder == folder;
    });
}

void ObjLocatorImpl::Load(const std::wstring& folder, const std::wstring& fileName) {
    const std::wstring lowerFolder = Lower(folder);
    const std::wstring lowerFileName = Lower(fileName);
    if (IsRecorded(lowerFolder, lowerFileName)) {
        return;
    }
    // For "/opt/App" and "EbCef.so" this opens "/opt/App/EbCef.so" but records "/opt/app" and
    // "ebcef.so". With an empty folder the file name must itself be an absolute path.
    const std::wstring path = folder.empty() ? fileName : folder + L"/" + fileName;
    if (!IsAbsolute(path)) {
        return;
    }
    const HMODULE module = LoadLibraryW(path.c_str());
    if (module == nullptr) {
        return;
    }
    // The identifier is known only once the module is loaded, so a clash can be found only after
    // loading.
    const auto getId = ExportOf<wv2::GetIdFunction>(module, wv2::kGetIdExport);
    // A module that names no identifier, or one that a module loaded before took, is
    // not used: it is unloaded again.
    if (getId == nullptr ||
        !m_modules.try_emplace(KeyOf(getId()), Module{module, lowerFolder, lowerFileName}).second) {
        // This gives back only the reference just taken; if the same file is already recorded
        // under another folder spelling, that record's reference keeps it loaded.
        FreeLibrary(module);
    }
}

void ObjLocatorImpl::Unload(const std::wstring& folder, const std::wstring& fileName) {
    const std::wstring lowerFolder = Lower(folder);
    const std::wstring lowerFileName = Lower(fileName);
    const auto found = std::find_if(m_modules.begin(), m_modules.end(), [&](const auto& entry) {
        return entry.second.fileName == lowerFileName && entry.second.folder == lowerFolder;
    });
    if (found == m_modules.end()) {
        return;
    }
    if (const HMODULE module = found->second.handle) {
        if (const auto canUnloadNow = ExportOf<wv2::CanUnloadNowFunction>(module, wv2::kCanUnloadNowExport)) {
            // The module is told before it goes, but its answer is not used: it is freed either
            // way.
            canUnloadNow();
        }
        FreeLibrary(module);
    }
    m_modules.erase(found);
}

int ObjLocatorImpl::GetClassObject(GUID classId, GUID interfaceId, void** object) {
    int answer = 0;
    // The map is ordered by identifier text, so modules are asked in that order and not in the
    // order of loading.
    for (const auto& [key, module] : m_modules) {
        const auto getClassObject =
            ExportOf<wv2::GetClassObjectFunction>(module.handle, wv2::kGetClassObjectExport);
        if (getClassObject == nullptr) {
            continue;
        }
        answer = getClassObject(classId, interfaceId, object);
        if (answer == 1) {
            return 1;
        }
    }
    // Without a module that answers 1, the result is the last answer given, or 0 when no module
    // has the export.
    return answer;
}

}  // namespace base
