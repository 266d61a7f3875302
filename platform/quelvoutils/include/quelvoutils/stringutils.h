#pragma once
// Text helpers of the client utility library.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelvoutils {

// Whether the two texts are equal when the case of the ASCII letters A-Z is ignored;
// every other character must match exactly. Never depends on the process locale.
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right);
// The same for narrow (UTF-8) texts.
bool caseInsensitiveStringEquals(std::string_view left, std::string_view right);
// Orders the texts as the core utility library does, with the case of the ASCII letters
// ignored: below 0, 0 (equal) or above 0.
int caseInsensitiveStringCompare(std::wstring_view left, std::wstring_view right);

// The text without the blanks (spaces, tabs, line breaks) at its start and its end.
std::wstring trim(std::wstring_view text);
std::string trim(std::string_view text);

// A configuration text as a boolean: "true" and "false", the ASCII letters compared
// without regard to case, give true and false; any other text gives `defaultValue`.
bool toBool(std::wstring_view text, bool defaultValue);

// The decimal number at the start of the text: spaces and tabs are skipped, then an
// optional "+", then the digits up to the first other character. 0 when no digit
// follows; 4294967295 when the number does not fit 32 bits. Callers that must tell a
// number from other text check the text themselves.
std::uint32_t toUnsignedLong(std::wstring_view text);

// The text as a decimal number of 32 bits: blanks (spaces, tabs) around it, an optional
// "+" or "-", then digits only. `defaultValue` for any other text and for a number
// beyond the 32-bit range.
int parseInt(std::wstring_view text, int defaultValue);

// "true" or "false".
std::string toString(bool value);
// The text as UTF-8, whatever the process locale. The pointer form takes a
// zero-terminated text (null: the empty text), so that a literal never reaches the
// boolean form.
std::string toString(std::wstring_view text);
std::string toString(const wchar_t* text);
std::wstring toWideString(bool value);
// UTF-8 text as wide text. The pointer form takes a zero-terminated text (null: the
// empty text), so that a literal never reaches the boolean form.
std::wstring toWideString(std::string_view text);
std::wstring toWideString(const std::string& text);
std::wstring toWideString(const char* text);

// The pieces of the text between the delimiters, in order: empty pieces between two
// delimiters are kept, a delimiter at the end starts no piece, an empty text gives none
// (as the core utility library splits).
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

// The number in decimal.
std::wstring toWideString(unsigned int value);

// Replaces in `text`, from its start on, every occurrence of `from` with `to`; a
// replacement is not searched again. An empty `from` changes nothing.
void replaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to);

// The bytes as hexadecimal text, two upper-case digits a byte, no separators
// ({0x0A, 0xFF} gives "0AFF"; no bytes give the empty text).
std::string hexToString(const std::vector<unsigned char>& bytes);

}  // namespace quelvoutils
