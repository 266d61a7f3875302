#pragma once
// printf-style formatting into a wide text.

#include <string>

// Formats into `output` as the C library's wide printf does, with two differences that
// keep it from failing: a narrow text ("%s", "%c") is converted as UTF-8 whatever the
// process locale, ill-formed bytes becoming U+FFFD, and "%n" writes nothing. A wide
// text argument is "%ls". The text is cut to 32767 characters. Never hand a localised
// text to it as the format.
void FormatWideString(std::wstring& output, const wchar_t* format, ...);
