// Case folding, comparison, parsing and splitting of the core utility library (see
// stringutils.h). Each operation is written once over the character type and offered
// for narrow and wide text.

#include "plekcoreutils/stringutils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace PlekCoreUtils {
namespace {

// Shifts A-Z by the fixed distance between the cases: 'Q' is 81 - 65 + 97 = 113, 'q'. Units of a
// multi-byte UTF-8 sequence lie outside A-Z whether char is signed or not, so they pass unchanged.
template <typename Char>
Char foldAscii(Char character) {
    if (character < Char('A') || character > Char('Z')) {
        return character;
    }
    return static_cast<Char>(character - Char('A') + Char('a'));
}

// Code units compared as unsigned values, so that UTF-8 bytes above 0x7F sort after ASCII.
template <typename Char>
std::uint32_t unitValue(Char character) {
    // Going through unsigned char avoids sign extension: the byte 0xC3 becomes 195 even where char
    // is signed.
    if constexpr (sizeof(Char) == 1) {
        return static_cast<unsigned char>(character);
    } else {
        return static_cast<std::uint32_t>(character);
    }
}

template <typename Char>
std::basic_string<Char> lowercase(std::basic_string_view<Char> text) {
    std::basic_string<Char> result(text);
    for (Char& character : result) {
        character = foldAscii(character);
    }
    return result;
}

// The first pair of units that differs after folding decides. Since folding goes to lower case,
// '_' (95) sorts before 'A' (folded to 97).
template <typename Char>
int compareIgnoringCase(std::basic_string_view<Char> left, std::basic_string_view<Char> right) {
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const std::uint32_t a = unitValue(foldAscii(left[i]));
        const std::uint32_t b = unitValue(foldAscii(right[i]));
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    // The common part is equal, so the shorter text sorts first: "ab" against "ABC" gives -1.
    if (left.size() == right.size()) {
        return 0;
    }
    return left.size() < right.size() ? -1 : 1;
}

// Line ends do not count as blanks, so parseInt refuses "5" followed by a line feed.
template <typename Char>
bool isBlank(Char character) {
    return character == Char(' ') || character == Char('\t');
}

template <typename Char>
std::basic_string_view<Char> trimBlanks(std::basic_string_view<Char> text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    // The emptiness test is needed again here, because a text of blanks only has been used up by
    // the first loop and back() needs a character.
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

template <typename Char>
int parseInt(std::basic_string_view<Char> text, int defaultValue) {
    text = trimBlanks(text);
    const bool negative = !text.empty() && text.front() == Char('-');
    // Takes off one sign at most. In "+-5" the '-' is left for the digit loop, which refuses it.
    if (!text.empty() && (negative || text.front() == Char('+'))) {
        text.remove_prefix(1);
    }
    // Catches texts without digits, such as "", "  " or "-", which would otherwise pass the loop
    // and read as 0.
    if (text.empty()) {
        return defaultValue;
    }
    // The magnitude is gathered in a wider type and checked against the int range at
    // each digit, so that no digit count can overflow.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (const Char character : text) {
        if (character < Char('0') || character > Char('9')) {
            return defaultValue;
        }
        magnitude = magnitude * 10 + (character - Char('0'));
        // With a 32-bit int, "2147483648" goes over the limit 2147483647 and gives the default,
        // while "-2147483648" is accepted because the negative limit is one higher. Stopping here
        // also keeps the next multiplication by 10 far inside 64 bits.
        if (magnitude > limit) {
            return defaultValue;
        }
    }
    // Negated while still 64 bits wide, since the magnitude of the smallest int does not fit an
    // int.
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Cuts at the leftmost delimiter each time and goes on behind it, so matches never overlap. For
// "a;;b" it finds ';' at 1 and keeps "a", finds the next at 0 and keeps "", then finds none and
// keeps "b".
template <typename Char>
std::vector<std::basic_string<Char>> splitText(std::basic_string_view<Char> text,
                                               std::basic_string_view<Char> delimiter) {
    std::vector<std::basic_string<Char>> pieces;
    // An empty delimiter would be found at 0 and remove nothing, so the loop below would never
    // end.
    if (delimiter.empty()) {
        if (!text.empty()) {
            pieces.emplace_back(text);
        }
        return pieces;
    }
    // Ending on an empty rest is what drops a piece after a final delimiter: once "b;" is taken
    // from "a;b;", nothing is left. A lone ";" still gives one empty piece.
    while (!text.empty()) {
        const std::size_t at = text.find(delimiter);
        if (at == std::basic_string_view<Char>::npos) {
            pieces.emplace_back(text);
            break;
        }
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    return pieces;
}

}  // namespace

std::string toLowercase(std::string_view text) { return lowercase(text); }
std::wstring toLowercase(std::wstring_view text) { return lowercase(text); }

// Nothing is trimmed here, unlike in toInt, so " true" is false.
bool toBool(std::string_view text) { return caseInsensitiveStringEquals(text, "true"); }
bool toBool(std::wstring_view text) { return caseInsensitiveStringEquals(text, L"true"); }

int toInt(std::string_view text, int defaultValue) { return parseInt(text, defaultValue); }
int toInt(std::wstring_view text, int defaultValue) { return parseInt(text, defaultValue); }

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    return splitText(text, delimiter);
}
std::vector<std::wstring> split(std::wstring_view text, std::wstring_view delimiter) {
    return splitText(text, delimiter);
}

int caseInsensitiveStringCompare(std::string_view left, std::string_view right) {
    return compareIgnoringCase(left, right);
}
int caseInsensitiveStringCompare(std::wstring_view left, std::wstring_view right) {
    return compareIgnoringCase(left, right);
}

// Unequal lengths can never compare equal, because folding keeps the length; testing them first
// spares the walk through the text.
bool caseInsensitiveStringEquals(std::string_view left, std::string_view right) {
    return left.size() == right.size() && compareIgnoringCase(left, right) == 0;
}
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right) {
    return left.size() == right.size() && compareIgnoringCase(left, right) == 0;
}

}  // namespace PlekCoreUtils
