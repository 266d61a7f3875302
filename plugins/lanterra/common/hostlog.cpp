#include "common/hostlog.h"

#include <algorithm>
#include <locale>

#include "common/pluginmodule.h"
#include "win32/module.h"

namespace {

constexpr DWORD kModuleFileCapacity = 260;

}  // namespace

void AppendWidened(std::wstring& line, std::string_view text) {
    const std::size_t start = line.size();
    line.resize(start + text.size());
    std::use_facet<std::ctype<wchar_t>>(std::locale())
        .widen(text.data(), text.data() + text.size(), line.data() + start);
}

bool IsHostLogEnabled(const LogSite& site) {
    return site.runtime != nullptr && site.runtime->IsLogLevelEnabled(site.level);
}

// The module's file name goes on the stack: a heap block of its capacity for every line
// costs more than the rest of the line.
void WriteHostLog(const LogSite& site, const std::wstring& text) {
    wchar_t moduleFile[kModuleFileCapacity];
    const DWORD length = GetModuleFileNameW(PluginModule::Instance(), moduleFile, kModuleFileCapacity);
    moduleFile[std::min(length, kModuleFileCapacity - 1)] = L'\0';
    site.runtime->Log(site.level, site.file, moduleFile, site.line, site.method, text.c_str());
}
