/*
 * Offers the client's text helpers: comparing, trimming, parsing, converting and replacing.
 * Comparisons, splitting and conversions between narrow and wide text go to PlekCoreUtils, so both
 * libraries give the same answers; the parsing and trimming is done here. The parsers report no
 * errors: they answer bad input with a default or with the number read so far.
 */
#include "quelvoutils/stringutils.h"

#include <limits>

#include "plekcoreutils/stringutils.h"

namespace quelvoutils {

// The client utility library compares as the core utility library does.
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right) {
    return PlekCoreUtils::caseInsensitiveStringEquals(left, right);
}

bool caseInsensitiveStringEquals(std::string_view left, std::string_view right) {
    return PlekCoreUtils::caseInsensitiveStringEquals(left, right);
}

int caseInsensitiveStringCompare(std::wstring_view left, std::wstring_view right) {
    return PlekCoreUtils::caseInsensitiveStringCompare(left, right);
}

namespace {

// Finds the first and last characters that are not blanks and copies what lies between, so inner
// blanks stay. For "  a b " these are at 2 and 4, which gives the three characters "a b".
template <class Char>
std::basic_string<Char> Trimmed(std::basic_string_view<Char> text, const Char* blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::basic_string_view<Char>::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return std::basic_string<Char>(text.substr(first, last - first + 1));
}

}  // namespace

std::wstring trim(std::wstring_view text) { return Trimmed(text, L" \t\r\n"); }

std::string trim(std::string_view text) { return Trimmed(text, " \t\r\n"); }

// Takes only the two words, in any case; blanks are not trimmed, so " true" and "1" both give the
// default.
bool toBool(std::wstring_view text, bool defaultValue) {
    if (caseInsensitiveStringEquals(text, L"true")) {
        return true;
    }
    if (caseInsensitiveStringEquals(text, L"false")) {
        return false;
    }
    return defaultValue;
}

// Reads the leading digits and ignores what follows: " +42px" gives 42. Text without a leading
// number, such as "" or "-5", gives 0.
std::uint32_t toUnsignedLong(std::wstring_view text) {
    const std::size_t start = text.find_first_not_of(L" \t");
    std::wstring_view rest = start == std::wstring_view::npos ? std::wstring_view() : text.substr(start);
    if (!rest.empty() && rest.front() == L'+') {
        rest.remove_prefix(1);
    }
    std::uint64_t value = 0;
    for (const wchar_t c : rest) {
        if (c < L'0' || c > L'9') {
            break;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - L'0');
        // Checked after every digit, so the 64-bit value cannot overflow however long the text is.
        // Too large a number is capped: "4294967296" gives 4294967295.
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::numeric_limits<std::uint32_t>::max();
        }
    }
    return static_cast<std::uint32_t>(value);
}

// Unlike toUnsignedLong, accepts the text only as a whole: " -42 " gives -42, but "42px", a lone
// sign or a number out of range gives the default.
int parseInt(std::wstring_view text, int defaultValue) {
    const std::size_t start = text.find_first_not_of(L" \t");
    if (start == std::wstring_view::npos) {
        return defaultValue;
    }
    std::wstring_view rest = text.substr(start, text.find_last_not_of(L" \t") - start + 1);
    const bool negative = rest.front() == L'-';
    if (negative || rest.front() == L'+') {
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return defaultValue;
    }
    std::int64_t value = 0;
    for (const wchar_t c : rest) {
        if (c < L'0' || c > L'9') {
            return defaultValue;
        }
        value = value * 10 + (c - L'0');
        // Lets 2147483648 through, one more than the largest int, because "-2147483648" is valid
        // and the sign is applied only after the loop.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
            return defaultValue;
        }
    }
    value = negative ? -value : value;
    // Catches the one value the loop let through that has no minus sign, 2147483648.
    if (value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

std::string toString(bool value) { return value ? "true" : "false"; }

std::string toString(std::wstring_view text) { return PlekCoreUtils::toString(text); }

// Without this overload a wide C string would convert to bool and come out as "true". Null gives
// the empty text.
std::string toString(const wchar_t* text) {
    return text == nullptr ? std::string() : toString(std::wstring_view(text));
}

std::wstring toWideString(bool value) { return value ? L"true" : L"false"; }

std::wstring toWideString(std::string_view text) { return PlekCoreUtils::toWideString(text); }

std::wstring toWideString(const std::string& text) { return PlekCoreUtils::toWideString(text); }

// Keeps a narrow C string from choosing the bool overload; null gives the empty text.
std::wstring toWideString(const char* text) {
    return text == nullptr ? std::wstring() : PlekCoreUtils::toWideString(std::string_view(text));
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    return PlekCoreUtils::split(text, delimiter);
}

std::wstring toWideString(unsigned int value) { return std::to_wstring(value); }

void replaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
    // An empty pattern is found at every position, so the loop would not end.
    if (from.empty()) {
        return;
    }
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t position = text.find(from); position != std::wstring::npos;
         position = text.find(from, position + to.size())) {
        text.replace(position, from.size(), to);
    }
}

std::string hexToString(const std::vector<unsigned char>& bytes) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        // High half first, so the byte 0x2F becomes "2F".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace quelvoutils
