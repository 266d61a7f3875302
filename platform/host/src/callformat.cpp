/*
 * Turns wide texts and handles into the pieces that make up the journal's argument lists; a null
 * pointer becomes the bare word null, distinct from the quoted text "null".
 */
#include "callformat.h"

#include <cstdint>

#include "plekcoreutils/stringutils.h"

namespace host::sim {

std::string Quoted(const wchar_t* text) {
    if (text == nullptr) {
        return "null";
    }
    const std::string utf8 = PlekCoreUtils::toString(text);
    std::string quoted;
    quoted.reserve(utf8.size() + 2);
    quoted += '"';
    quoted += utf8;
    quoted += '"';
    return quoted;
}

std::string Handle(const void* handle) {
    if (handle == nullptr) {
        return "null";
    }
    // Room for 0x and two digits per byte, 18 characters on a 64-bit build, with no terminator:
    // to_chars returns where the text ends.
    char text[2 + 2 * sizeof(std::uintptr_t)] = {'0', 'x'};
    return std::string(
        text, std::to_chars(text + 2, std::end(text), reinterpret_cast<std::uintptr_t>(handle), 16).ptr);
}

}  // namespace host::sim
