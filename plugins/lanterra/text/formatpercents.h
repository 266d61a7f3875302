#pragma once
// The "%s" substitution of the string table's texts. "%s" is the only placeholder and
// "%%" stands for one percent sign; every other percent sign, a final one included,
// stays as it is ("%d" passes through). The placeholders take the arguments in order;
// surplus arguments are ignored. The text is never handed to a printf-style format.

#include <string>
#include <vector>

#include "com/hresult.h"

// S_OK with the substituted text in `output`; E_FAIL, with `output` untouched, when the
// format holds more placeholders than there are arguments.
HRESULT FormatPercentS(std::wstring& output, const std::wstring& format,
                       const std::vector<std::wstring>& arguments);
