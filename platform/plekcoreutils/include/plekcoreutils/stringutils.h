#pragma once
// Text helpers of the core utility library: conversion between narrow UTF-8 text and
// wide text (UTF-32 in wchar_t), case folding, case-insensitive comparison, number and
// boolean parsing, splitting.
//
// Case folding and case-insensitive comparison act on the ASCII letters A-Z only and
// never depend on the process locale; every other character is left as it is, so a
// UTF-8 sequence is never broken up.

#include <string>
#include <string_view>
#include <vector>

namespace PlekCoreUtils {

// Decodes UTF-8. Each ill-formed part (a stray continuation byte, a truncated or
// overlong sequence, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD
// per maximal ill-formed subpart, as the Unicode standard recommends.
std::wstring toWideString(std::string_view text);

// Encodes as UTF-8. A wide character that is no Unicode scalar value (a surrogate,
// a negative value or one above U+10FFFF) is written as U+FFFD.
std::string toString(std::wstring_view text);

std::string toLowercase(std::string_view text);
std::wstring toLowercase(std::wstring_view text);

// True only for "true" in any case; every other text, the empty one included, is false.
bool toBool(std::string_view text);
bool toBool(std::wstring_view text);

// Reads a whole text as a decimal integer: optional spaces or tabs around it, an
// optional sign, then digits. Text that is no such number, or whose value does not fit
// an int, gives `defaultValue`.
int toInt(std::string_view text, int defaultValue = 0);
int toInt(std::wstring_view text, int defaultValue = 0);

// The pieces of `text` between occurrences of `delimiter`, in order. Empty pieces
// between two delimiters are kept; a delimiter at the very end starts no further piece,
// so "a;b;" gives "a" and "b" while "a;;b" gives "a", "" and "b". An empty text gives no
// pieces; an empty delimiter gives the whole text as the one piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
std::vector<std::wstring> split(std::wstring_view text, std::wstring_view delimiter);

// Compares code unit by code unit after folding A-Z to a-z: negative when `left` sorts
// first, 0 when the two are equal ignoring case, positive otherwise.
int caseInsensitiveStringCompare(std::string_view left, std::string_view right);
int caseInsensitiveStringCompare(std::wstring_view left, std::wstring_view right);

bool caseInsensitiveStringEquals(std::string_view left, std::string_view right);
bool caseInsensitiveStringEquals(std::wstring_view left, std::wstring_view right);

}  // namespace PlekCoreUtils
