#include "lifecycle/commandline/commandlineuserpass.h"

#include <cstdint>
#include <string_view>

#include "plekcoreutils/stringutils.h"

namespace {

// The lead byte of a sequence of two, three or four bytes: the bits that mark it, and the
// least value the sequence may hold (a smaller one is overlong).
struct LeadByte {
    unsigned char mask;
    unsigned char marker;
    std::size_t length;
    std::uint32_t least;
};

constexpr LeadByte kLeadBytes[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// The length of the well-formed UTF-8 sequence that starts `text`, or 0 when it is
// ill-formed (a stray continuation byte, a truncated or overlong sequence, an encoded
// surrogate, a value above U+10FFFF).
std::size_t SequenceLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) {
        return 1;
    }
    for (const LeadByte& lead : kLeadBytes) {
        if ((first & lead.mask) != lead.marker) {
            continue;
        }
        if (text.size() < lead.length) {
            return 0;
        }
        std::uint32_t value = first & static_cast<unsigned char>(~lead.mask);
        for (std::size_t i = 1; i < lead.length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80) {
                return 0;
            }
            value = (value << 6) | (next & 0x3Fu);
        }
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        return value < lead.least || surrogate || value > 0x10FFFF ? 0 : lead.length;
    }
    return 0;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

// Why a part of the credentials is refused, or the empty text.
std::wstring PartRefusal(std::string_view part, const wchar_t* name) {
    if (part.find('\0') != std::string_view::npos) {
        return std::wstring(name) + L" holds a zero byte";
    }
    if (!IsValidUtf8(part)) {
        return std::wstring(name) + L" is not valid UTF-8";
    }
    return {};
}

}  // namespace

UserPassRead ParseUserPassValue(const qarn::SecureString& value) {
    qarn::SecureBuffer clear;
    value.get(clear);
    const std::string_view text(clear.c_str(), clear.size());
    if (!text.starts_with('=')) {
        return {};
    }
    const std::string_view rest = text.substr(1);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == rest.size()) {
        return {};
    }
    const std::string_view userName = rest.substr(0, colon);
    const std::string_view password = rest.substr(colon + 1);
    for (std::wstring refusal :
         {PartRefusal(userName, L"the user name"), PartRefusal(password, L"the password")}) {
        if (!refusal.empty()) {
            return {nullptr, std::move(refusal)};
        }
    }
    auto credentials = std::make_shared<CommandLineCredentials>();
    credentials->userName = PlekCoreUtils::toWideString(userName);
    credentials->password = qarn::SecureString(password);
    return {std::move(credentials), {}};
}
