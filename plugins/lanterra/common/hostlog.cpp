#include "common/hostlog.h"

#include "module/pluginmodule.h"
#include "win32/module.h"

namespace {

constexpr DWORD kModuleFileCapacity = 260;

std::wstring ModuleFileName() {
    std::wstring name(kModuleFileCapacity, L'\0');
    name.resize(GetModuleFileNameW(PluginModule::Instance(), name.data(), kModuleFileCapacity));
    return name;
}

}  // namespace

bool IsHostLogEnabled(const LogSite& site) {
    return site.runtime != nullptr && site.runtime->IsLogLevelEnabled(site.level);
}

void WriteHostLog(const LogSite& site, const std::wstring& text) {
    const std::wstring moduleFile = ModuleFileName();
    site.runtime->Log(site.level, site.where.file_name(), moduleFile.c_str(),
                      static_cast<int>(site.where.line()), site.method, text.c_str());
}
