#pragma once
// COM strings: a length-prefixed, zero-terminated buffer of wide characters. The
// pointer handed out points at the first character; the 32-bit byte length sits just
// before it. A null BSTR is the empty text.

#include "com/hresult.h"
#include "win32/types.h"

using OLECHAR = wchar_t;
using BSTR = OLECHAR*;
using LCID = DWORD;

inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

inline constexpr HRESULT VARCMP_LT = 0;
inline constexpr HRESULT VARCMP_EQ = 1;
inline constexpr HRESULT VARCMP_GT = 2;

extern "C" {
// A copy of the zero-terminated text; null for a null text or when memory runs out.
BSTR SysAllocString(const OLECHAR* text);
// A string of `length` characters copied from `text`, or zero-filled when `text` is null.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);
void SysFreeString(BSTR text);
// Compares two COM strings as the locale comparison without flags does: case matters
// and a null string equals the empty one. Returns VARCMP_LT, VARCMP_EQ or VARCMP_GT.
HRESULT VarBstrCmp(BSTR left, BSTR right, LCID locale, ULONG flags);
}
