#pragma once
// Resources that a module holds once per language of the client's user interface.

#include <string>

#include "win32/types.h"

namespace quelvoutils {

// The name of the resource for a Windows language id: `prefix`, "_" and the language's
// code, one of AR, BG, CA, CS, DA, DE, EL, EN, ES, FI, FR, HE, HR, HU, IT, JP, KO, NB,
// NL, PL, PT-BR, PT-PT, RO, RU, SK, SL, SR, SV, TH, TR, ZH-CN and ZH-TW ("IDR_HTML_LEGAL"
// and 0x0407 give "IDR_HTML_LEGAL_DE"). The primary language decides, and for Chinese,
// Portuguese and the Serbo-Croatian languages also the sub-language; a language of none
// of these codes gives EN.
std::wstring getLanguageFileName(WORD language, const std::wstring& prefix);

}  // namespace quelvoutils
