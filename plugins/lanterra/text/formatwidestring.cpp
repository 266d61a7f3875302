#include "text/formatwidestring.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string_view>

#include "plekcoreutils/stringutils.h"

namespace {

constexpr std::size_t kMaximumLength = 32767;
constexpr std::size_t kFirstPieceLength = 64;
constexpr std::wstring_view kFlags = L"-+ #0'I";
constexpr std::wstring_view kLengths = L"hlLqjzZt";

// One conversion of a format, from its "%" to its conversion letter.
struct Conversion {
    std::wstring spec;
    std::wstring length;  // the length modifier: "", "h", "hh", "l", "ll", "L", "j", "z", "t", ...
    wchar_t letter = L'\0';
    int stars = 0;  // '*' for the width and the precision, each an int argument before the value
};

// Reads the conversion that starts at the "%" under `cursor` and moves past it. A
// conversion without its letter (the format ends first) is nothing.
bool ReadConversion(const wchar_t*& cursor, Conversion& conversion) {
    const wchar_t* start = cursor++;
    const auto skip = [&cursor](std::wstring_view set) {
        while (*cursor != L'\0' && set.find(*cursor) != std::wstring_view::npos) {
            ++cursor;
        }
    };
    const auto field = [&cursor, &conversion] {
        if (*cursor == L'*') {
            ++conversion.stars;
            ++cursor;
            return;
        }
        while (*cursor >= L'0' && *cursor <= L'9') {
            ++cursor;
        }
    };
    skip(kFlags);
    field();
    if (*cursor == L'.') {
        ++cursor;
        field();
    }
    const wchar_t* lengthStart = cursor;
    skip(kLengths);
    conversion.length.assign(lengthStart, cursor);
    if (*cursor == L'\0') {
        return false;
    }
    conversion.letter = *cursor++;
    conversion.spec.assign(start, cursor);
    return true;
}

// Appends one conversion formatted by the C library: the piece buffer grows until the
// piece fits or reaches the maximum, where it is cut. The C library reports a piece
// that does not fit and a real error alike, but sets errno only for the error, which
// appends nothing.
template <class... Values>
void AppendPiece(std::wstring& output, const std::wstring& spec, Values... values) {
    std::wstring piece(kFirstPieceLength, L'\0');
    for (;;) {
        errno = 0;
        const int written = std::swprintf(piece.data(), piece.size() + 1, spec.c_str(), values...);
        if (written >= 0) {
            output.append(piece, 0, static_cast<std::size_t>(written));
            return;
        }
        if (errno != 0) {
            return;
        }
        if (piece.size() == kMaximumLength) {
            output.append(piece.c_str());
            return;
        }
        piece.assign(std::min(piece.size() * 2, kMaximumLength), L'\0');
    }
}

template <class Value>
void AppendValue(std::wstring& output, const Conversion& conversion, const int (&stars)[2], Value value) {
    switch (conversion.stars) {
        case 0:
            AppendPiece(output, conversion.spec, value);
            return;
        case 1:
            AppendPiece(output, conversion.spec, stars[0], value);
            return;
        default:
            AppendPiece(output, conversion.spec, stars[0], stars[1], value);
            return;
    }
}

// The spec of a narrow text or character for its wide form: "%-5s" becomes "%-5ls".
Conversion Widened(Conversion conversion) {
    conversion.spec.insert(conversion.spec.size() - 1, L"l");
    return conversion;
}

template <class Signed, class Unsigned>
void AppendInteger(std::wstring& output, const Conversion& conversion, const int (&stars)[2],
                   va_list& arguments) {
    const bool isSigned = conversion.letter == L'd' || conversion.letter == L'i';
    if (isSigned) {
        AppendValue(output, conversion, stars, va_arg(arguments, Signed));
    } else {
        AppendValue(output, conversion, stars, va_arg(arguments, Unsigned));
    }
}

void AppendIntegerOfLength(std::wstring& output, const Conversion& conversion, const int (&stars)[2],
                           va_list& arguments) {
    const std::wstring& length = conversion.length;
    if (length == L"l") {
        AppendInteger<long, unsigned long>(output, conversion, stars, arguments);
    } else if (length == L"ll" || length == L"q") {
        AppendInteger<long long, unsigned long long>(output, conversion, stars, arguments);
    } else if (length == L"j") {
        AppendInteger<std::intmax_t, std::uintmax_t>(output, conversion, stars, arguments);
    } else if (length == L"z" || length == L"Z" || length == L"t") {
        AppendInteger<std::ptrdiff_t, std::size_t>(output, conversion, stars, arguments);
    } else {
        // "h" and "hh" values arrive promoted to int.
        AppendInteger<int, unsigned int>(output, conversion, stars, arguments);
    }
}

// Appends one conversion, taking its arguments. Returns false for a letter that is no
// conversion, whose spec is then kept as literal text.
bool AppendConversion(std::wstring& output, const Conversion& conversion, va_list& arguments) {
    int stars[2] = {0, 0};
    for (int star = 0; star < conversion.stars; ++star) {
        stars[star] = va_arg(arguments, int);
    }
    const bool wide = conversion.length == L"l";
    switch (conversion.letter) {
        case L'%':
            output += L'%';
            return true;
        case L'd':
        case L'i':
        case L'o':
        case L'u':
        case L'x':
        case L'X':
            AppendIntegerOfLength(output, conversion, stars, arguments);
            return true;
        case L'e':
        case L'E':
        case L'f':
        case L'F':
        case L'g':
        case L'G':
        case L'a':
        case L'A':
            if (conversion.length == L"L") {
                AppendValue(output, conversion, stars, va_arg(arguments, long double));
            } else {
                AppendValue(output, conversion, stars, va_arg(arguments, double));
            }
            return true;
        case L'p':
            AppendValue(output, conversion, stars, va_arg(arguments, void*));
            return true;
        case L'c':
            if (wide) {
                AppendValue(output, conversion, stars, va_arg(arguments, wint_t));
            } else {
                const char character = static_cast<char>(va_arg(arguments, int));
                const wint_t wideCharacter = PlekCoreUtils::toWideString({&character, 1}).front();
                AppendValue(output, Widened(conversion), stars, wideCharacter);
            }
            return true;
        case L's':
            if (wide) {
                AppendValue(output, conversion, stars, va_arg(arguments, const wchar_t*));
            } else {
                const char* text = va_arg(arguments, const char*);
                const std::wstring wideText =
                    text != nullptr ? PlekCoreUtils::toWideString(text) : std::wstring();
                AppendValue(output, Widened(conversion), stars, text != nullptr ? wideText.c_str() : nullptr);
            }
            return true;
        case L'n':
            // Writing the count through an argument is never wanted here.
            va_arg(arguments, void*);
            return true;
        default:
            return false;
    }
}

}  // namespace

// Literal text is copied and each conversion is formatted on its own, so that narrow
// texts never reach the C library's locale-dependent conversion.
void FormatWideString(std::wstring& output, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    output.clear();
    const wchar_t* cursor = format;
    while (cursor != nullptr && *cursor != L'\0' && output.size() < kMaximumLength) {
        const wchar_t* literal = cursor;
        while (*cursor != L'\0' && *cursor != L'%') {
            ++cursor;
        }
        output.append(literal, cursor);
        if (*cursor == L'\0') {
            break;
        }
        const wchar_t* percent = cursor;
        Conversion conversion;
        if (!ReadConversion(cursor, conversion)) {
            // A conversion cut short by the end of the format stays as text.
            output.append(percent);
            break;
        }
        if (!AppendConversion(output, conversion, arguments)) {
            output += conversion.spec;
        }
    }
    va_end(arguments);
    output.resize(std::min(output.size(), kMaximumLength));
}
