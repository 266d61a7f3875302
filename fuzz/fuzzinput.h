#pragma once
// What the fuzz targets share: the entry point's declaration, a failed check that stops
// the run with the input kept, and the input as the texts the parsers receive.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "plekcoreutils/stringutils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzzinput {

// The most bytes of UTF-8 that one byte of a text in any encoding becomes.
inline constexpr std::size_t kMostBytesPerByte = 4;

// A property of the parser's result that does not hold: libFuzzer keeps the input.
inline void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input as a wide text: after a first byte that is even, the rest decoded as UTF-8
// (what a conversion of outside text gives); after an odd one, the rest as raw 32-bit
// wide characters, so that every wchar_t value can occur (surrogates, values above
// U+10FFFF, zeros). An empty input is the empty text.
inline std::wstring Wide(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return {};
    }
    const std::string_view rest = Text(data + 1, size - 1);
    if ((data[0] & 1) == 0) {
        return PlekCoreUtils::toWideString(rest);
    }
    std::wstring wide(rest.size() / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), rest.data(), wide.size() * sizeof(wchar_t));
    return wide;
}

}  // namespace fuzzinput
