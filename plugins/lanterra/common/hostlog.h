#pragma once
// The plug-in's log lines, written through the host runtime as the host expects them: the
// runtime is asked first whether the level is enabled, and only then is the text built
// (with a wide string stream, from the parts given) and handed over with the level, the
// source file, the library's module file, the line and the method's qualified name. The
// method name is always a string literal, as the log shows it ("CHubWindow::OnDestroy").
//
//     HostLog({m_runtime, LogLevel::Trace, "CHubWindow::saveWindowRect"},
//             L"ignore save window rect, because winstate is : ", state);

#include <source_location>
#include <sstream>
#include <string>

#include "host/pluginruntime.h"

namespace LogLevel {
inline constexpr int Error = 2;  // errors and failed checks
inline constexpr int Warning = 3;
inline constexpr int Info = 4;
inline constexpr int Trace = 5;
inline constexpr int Detail = 6;
}  // namespace LogLevel

// Where a line comes from: the runtime that writes it (may be null: nothing is written),
// its level and method, and the caller's source file and line.
struct LogSite {
    LogSite(IPluginRuntime* logRuntime, int logLevel, const char* logMethod,
            std::source_location caller = std::source_location::current())
        : runtime(logRuntime), level(logLevel), method(logMethod), where(caller) {}

    IPluginRuntime* runtime;
    int level;
    const char* method;
    std::source_location where;
};

bool IsHostLogEnabled(const LogSite& site);
void WriteHostLog(const LogSite& site, const std::wstring& text);

// Writes one line made of `parts` (wide texts, ASCII narrow texts, numbers; booleans as 1
// or 0) when the runtime exists and has the level enabled.
template <class... Parts>
void HostLog(const LogSite& site, const Parts&... parts) {
    if (!IsHostLogEnabled(site)) {
        return;
    }
    std::wostringstream text;
    (text << ... << parts);
    WriteHostLog(site, text.str());
}
