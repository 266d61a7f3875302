#include "callformat.h"

#include <cstdint>

#include "plekcoreutils/stringutils.h"

namespace host::sim {

std::string Quoted(const wchar_t* text) {
    if (text == nullptr) {
        return "null";
    }
    std::string quoted(1, '"');
    quoted += PlekCoreUtils::toString(text);
    quoted += '"';
    return quoted;
}

std::string Handle(const void* handle) {
    std::ostringstream out;
    out << (handle == nullptr ? "null" : "0x") << std::hex;
    if (handle != nullptr) {
        out << reinterpret_cast<std::uintptr_t>(handle);
    }
    return out.str();
}

}  // namespace host::sim
