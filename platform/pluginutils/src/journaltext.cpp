#include "journaltext.h"

#include <cstdint>
#include <locale>
#include <sstream>

#include "plekcoreutils/stringutils.h"

namespace pluginutils {

std::string QuotedText(std::wstring_view text) { return QuotedText(PlekCoreUtils::toString(text)); }

std::string QuotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string HandleText(const void* handle) {
    if (handle == nullptr) {
        return "null";
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "0x" << std::hex << reinterpret_cast<std::uintptr_t>(handle);
    return out.str();
}

std::string RectText(const RECT& rect) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
    return out.str();
}

std::string BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace pluginutils
