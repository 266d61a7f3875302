#pragma once
// The plug-in's log lines, written through the host runtime as the host expects them: the
// runtime is asked first whether the level is enabled, and only then is the text built
// (from the parts given, as a wide string stream writes them) and handed over with the
// level, the source file, the library's module file, the line and the method's qualified
// name. The method name is always a string literal, as the log shows it
// ("CHubWindow::OnDestroy").
//
//     HostLog({m_runtime, LogLevel::Trace, "CHubWindow::saveWindowRect"},
//             L"ignore save window rect, because winstate is : ", state);

#include <charconv>
#include <concepts>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/pluginruntime.h"

namespace LogLevel {
inline constexpr int Error = 2;  // errors and failed checks
inline constexpr int Warning = 3;
inline constexpr int Info = 4;
inline constexpr int Trace = 5;
inline constexpr int Detail = 6;
}  // namespace LogLevel

// Where a line comes from: the runtime that writes it (may be null: nothing is written),
// its level and method, and the caller's source file and line, which the compiler fills
// in at the call (as std::source_location does, on every compiler the project builds
// with, clang 14 of the fuzz targets among them).
struct LogSite {
    LogSite(IPluginRuntime* logRuntime, int logLevel, const char* logMethod,
            const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE())
        : runtime(logRuntime), level(logLevel), method(logMethod), file(callerFile), line(callerLine) {}

    IPluginRuntime* runtime;
    int level;
    const char* method;
    const char* file;
    int line;
};

bool IsHostLogEnabled(const LogSite& site);
void WriteHostLog(const LogSite& site, const std::wstring& text);
// Appends a narrow text widened as the wide streams widen it.
void AppendWidened(std::wstring& line, std::string_view text);

template <class Number>
concept LogNumber = std::integral<Number> && sizeof(Number) > 1 && !std::same_as<Number, wchar_t> &&
                    !std::same_as<Number, char16_t> && !std::same_as<Number, char32_t>;

template <class Part>
concept LogTextPointer = std::is_pointer_v<Part> &&
    (std::same_as<std::remove_cv_t<std::remove_pointer_t<Part>>, wchar_t> ||
     std::same_as<std::remove_cv_t<std::remove_pointer_t<Part>>, char>);

// Appends one part as a wide stream writes it: texts as they are, booleans as 1 or 0,
// whole numbers in decimal, any other part through a stream of its own. False for a null
// text or a failed part, which, as in a stream, end the line.
template <class Part>
bool AppendLogPart(std::wstring& line, const Part& part) {
    if constexpr (LogTextPointer<Part>) {
        if (part == nullptr) {
            return false;
        }
    }
    if constexpr (std::same_as<Part, bool>) {
        line += part ? L'1' : L'0';
    } else if constexpr (std::is_convertible_v<const Part&, std::wstring_view>) {
        line += std::wstring_view(part);
    } else if constexpr (std::is_convertible_v<const Part&, const char*>) {
        AppendWidened(line, part);
    } else if constexpr (!LogNumber<Part>) {
        std::wostringstream text;
        text << part;
        line += text.view();
        return text.good();
    } else {
        char digits[24];
        const char* const end = std::to_chars(std::begin(digits), std::end(digits), part).ptr;
        for (const char* digit = digits; digit != end; ++digit) {
            line += static_cast<wchar_t>(*digit);
        }
    }
    return true;
}

// Writes one line made of `parts` (wide texts, ASCII narrow texts, numbers; booleans as 1
// or 0) when the runtime exists and has the level enabled.
template <class... Parts>
void HostLog(const LogSite& site, const Parts&... parts) {
    if (!IsHostLogEnabled(site)) {
        return;
    }
    std::wstring line;
    (AppendLogPart(line, parts) && ...);
    WriteHostLog(site, line);
}
