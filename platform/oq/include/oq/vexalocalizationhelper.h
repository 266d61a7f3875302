#pragma once
// The library's localisation helper: a text of a module's string table by its string
// id, in the current language.
//
// A module's string table is the set of string-set resources built into it, one per
// language: the resource "STRINGS_<LANGUAGE>.XML" of type "XML", for example
// "STRINGS_EN.XML". A text missing from the current language's set comes from the
// English set; a text that neither holds, or a module without string sets, gives the
// empty text.
//
// The formatting lookup makes each "%26" of the stored text "&" (so a stored
// "%26Refresh configuration" shows as "&Refresh configuration", with its mnemonic),
// fills the text's "%s" placeholders with the arguments in order and makes "%%" one
// percent sign; no other percent sign has a meaning, and the text is never handed to a
// printf-style format. A text with more placeholders than arguments is given with its
// placeholders unfilled ("%26" still decoded).

#include <string>
#include <vector>

#include "win32/types.h"

class VEXALocalizationHelper {
public:
    VEXALocalizationHelper() = delete;

    // The text as narrow (UTF-8) text, as the string table holds it.
    static std::string GetLocalizedString(HINSTANCE module, UINT id);

    // The text as wide text, placeholders untouched.
    static std::wstring GetUnformattedLocalizedCString(HINSTANCE module, UINT id);

    // The text as wide text, "%26" decoded and its placeholders filled from `arguments`.
    static std::wstring GetLocalizedCString(HINSTANCE module, UINT id,
                                            const std::vector<std::wstring>& arguments = {});
};
