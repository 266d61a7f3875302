#include "text/resourcestrings.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

namespace {

constexpr std::size_t kFirstLength = 512;
constexpr std::size_t kMaximumLength = 32767;

}  // namespace

std::wstring GetResourceString(UINT id, const std::vector<std::wstring>& arguments,
                               std::shared_ptr<Resource::IResourceLoader> loader) {
    if (!loader) {
        return {};
    }
    const std::shared_ptr<Resource::IResourceObject> resource = loader->getResource(id, arguments);
    return resource ? resource->getText() : std::wstring();
}

// Each pass formats into the whole of the output's characters: the C function counts
// the terminating zero in its limit, and the string keeps room for one past its length,
// so a text exactly as long as the buffer still fits. A text that does not fit makes
// the function fail (it then writes no terminating zero), and the next pass, with its
// own copy of the arguments, gets a buffer twice as long.
void FormatWideString(std::wstring& output, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    output.resize(kFirstLength);
    for (;;) {
        va_list pass;
        va_copy(pass, arguments);
        const int written = std::vswprintf(output.data(), output.size() + 1, format, pass);
        va_end(pass);
        if (written >= 0) {
            output.resize(static_cast<std::size_t>(written));
            break;
        }
        if (output.size() == kMaximumLength) {
            // What was written up to the first zero: the text cut to the maximum.
            output.resize(std::wcslen(output.c_str()));
            break;
        }
        output.resize(std::min(output.size() * 2, kMaximumLength));
    }
    va_end(arguments);
}
