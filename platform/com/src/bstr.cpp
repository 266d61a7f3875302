/*
 * Allocates, measures, compares and frees length-prefixed strings. Each string is one malloc block
 * of prefix, characters and terminator, and callers hold a pointer past the prefix, so measuring
 * and freeing first step back to it. Lengths come from the prefix and not from a scan, so embedded
 * zeros count as characters.
 */
#include "com/bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

namespace {

// The byte length is stored in the four bytes before the first character.
using LengthPrefix = std::uint32_t;

LengthPrefix* PrefixOf(BSTR text) { return reinterpret_cast<LengthPrefix*>(text) - 1; }

UINT LengthOf(BSTR text) {
    return text == nullptr ? 0 : static_cast<UINT>(*PrefixOf(text) / sizeof(OLECHAR));
}

}  // namespace

extern "C" {

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    // The largest length whose characters, terminator and prefix together still fit in 32 bits; a
    // longer request gets null instead of a wrapped byte count.
    constexpr std::size_t kMaxLength =
        (std::numeric_limits<LengthPrefix>::max() - sizeof(LengthPrefix)) / sizeof(OLECHAR) - 1;
    if (length > kMaxLength) {
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
    void* block = std::malloc(sizeof(LengthPrefix) + bytes + sizeof(OLECHAR));
    if (block == nullptr) {
        return nullptr;
    }
    auto* prefix = static_cast<LengthPrefix*>(block);
    *prefix = static_cast<LengthPrefix>(bytes);
    BSTR result = reinterpret_cast<BSTR>(prefix + 1);
    if (text != nullptr) {
        std::memcpy(result, text, bytes);
    } else {
        std::memset(result, 0, bytes);
    }
    // The terminator is not counted in the prefix: with a 4-byte wchar_t, "abc" stores 12 but
    // occupies 20 bytes.
    result[length] = L'\0';
    return result;
}

BSTR SysAllocString(const OLECHAR* text) {
    if (text == nullptr) {
        return nullptr;
    }
    return SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text)));
}

UINT SysStringLen(BSTR text) { return LengthOf(text); }

UINT SysStringByteLen(BSTR text) { return text == nullptr ? 0 : *PrefixOf(text); }

void SysFreeString(BSTR text) {
    if (text != nullptr) {
        // The block starts at the prefix, so freeing the character pointer itself would corrupt
        // the heap.
        std::free(PrefixOf(text));
    }
}

HRESULT VarBstrCmp(BSTR left, BSTR right, LCID /*locale*/, ULONG /*flags*/) {
    const UINT leftLength = LengthOf(left);
    const UINT rightLength = LengthOf(right);
    const UINT common = leftLength < rightLength ? leftLength : rightLength;
    for (UINT i = 0; i < common; ++i) {
        if (left[i] != right[i]) {
            return left[i] < right[i] ? VARCMP_LT : VARCMP_GT;
        }
    }
    // The shared part is equal, so length decides: "ab" sorts before "abc", and null equals ""
    // because both have length 0.
    if (leftLength == rightLength) {
        return VARCMP_EQ;
    }
    return leftLength < rightLength ? VARCMP_LT : VARCMP_GT;
}

}  // extern "C"
