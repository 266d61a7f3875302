#pragma once
// The forgot-password address of the user-name-and-password screen, as pure functions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The cloud service's own page, used for its authenticator when nothing else is set.
inline constexpr wchar_t DefaultForgotPasswordUrl[] = L"https://accounts.sondrel.example/forgot-password";

// For the cloud service's authenticator (1201) an empty or default configured address
// gives the default one with "?LangID=" and the locale (when there is one) and
// "&username=" and the user name (when there is one too), both percent-encoded; any other
// configured address is used unchanged. For any other authenticator the configured
// address is used unchanged (it may be empty).
std::wstring BuildForgotPasswordUrl(std::uint32_t authenticatorId, std::wstring_view configured,
                                    std::wstring_view userName, std::wstring_view locale);

// Percent-encodes everything but the unreserved characters of an address (letters,
// digits, "-", ".", "_", "~"), byte by byte of the text's UTF-8 form.
std::wstring PercentEncode(std::wstring_view text);

// The longest address that is opened, in characters.
inline constexpr std::size_t MaxForgotPasswordUrlLength = 2048;

// Why the address may not be opened: the empty text when it is an "https" address of at
// most MaxForgotPasswordUrlLength characters that libcurl's URL parser takes, with a host,
// no user, a port (when it names one) from 1 to 65535, and no blank, backslash, control
// character (C0, DEL, C1) or format character (the bidirectional controls, zero-width and
// other invisible characters) anywhere; otherwise the reason, which names no part of the
// address.
std::wstring ForgotPasswordUrlRefusal(std::wstring_view url);
