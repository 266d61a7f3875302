/*
 * Turns a COM result into the text the transcript shows: a search of a fixed table by exact value,
 * with the code in eight hexadecimal digits as the answer when no entry matches.
 */
#include "hresultnames.h"

#include <cstdio>

std::string HResultName(HRESULT result) {
    struct Name {
        HRESULT code;
        const char* text;
    };
    static constexpr Name kNames[] = {
        {S_OK, "S_OK"},
        {S_FALSE, "S_FALSE"},
        {E_NOTIMPL, "E_NOTIMPL"},
        {E_NOINTERFACE, "E_NOINTERFACE"},
        {E_POINTER, "E_POINTER"},
        {E_FAIL, "E_FAIL"},
        {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
        {E_INVALIDARG, "E_INVALIDARG"},
        {CLASS_E_NOAGGREGATION, "CLASS_E_NOAGGREGATION"},
        {CLASS_E_CLASSNOTAVAILABLE, "CLASS_E_CLASSNOTAVAILABLE"},
    };
    for (const Name& name : kNames) {
        if (name.code == result) {
            return name.text;
        }
    }
    // Needs 11 bytes: "0x", eight digits and the terminating zero.
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(result));
    return hex;
}
