// UTF-8 <-> UTF-32 conversion of the core utility library (see stringutils.h).

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "plekcoreutils/stringutils.h"

static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32 on this platform");

namespace PlekCoreUtils {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

struct Decoded {
    char32_t codePoint = kReplacement;
    std::size_t length = 1;
};

// The shape of a well-formed sequence by its lead byte: how many bytes follow, which
// range the first of them must lie in (narrower than 0x80-0xBF where the lead byte
// alone would allow overlong forms, surrogates or values above U+10FFFF), and the
// payload bits of the lead byte.
struct LeadByte {
    std::size_t continuations = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    char32_t payload = 0;
};

bool describeLead(unsigned char lead, LeadByte& shape) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        shape = {1, 0x80, 0xBF, lead & 0x1Fu};
    } else if (lead == 0xE0) {
        shape = {2, 0xA0, 0xBF, lead & 0x0Fu};
    } else if (lead == 0xED) {
        shape = {2, 0x80, 0x9F, lead & 0x0Fu};
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        shape = {2, 0x80, 0xBF, lead & 0x0Fu};
    } else if (lead == 0xF0) {
        shape = {3, 0x90, 0xBF, lead & 0x07u};
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        shape = {3, 0x80, 0xBF, lead & 0x07u};
    } else if (lead == 0xF4) {
        shape = {3, 0x80, 0x8F, lead & 0x07u};
    } else {
        return false;
    }
    return true;
}

// Decodes the sequence at the start of `text` (never empty). An ill-formed sequence
// consumes its well-formed prefix, at least one byte, and gives U+FFFD.
Decoded decodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    LeadByte shape;
    if (!describeLead(lead, shape)) {
        return {};
    }
    char32_t codePoint = shape.payload;
    for (std::size_t i = 1; i <= shape.continuations; ++i) {
        if (i >= text.size()) {
            return {kReplacement, i};
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const unsigned char low = i == 1 ? shape.secondLow : 0x80;
        const unsigned char high = i == 1 ? shape.secondHigh : 0xBF;
        if (byte < low || byte > high) {
            return {kReplacement, i};
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    return {codePoint, shape.continuations + 1};
}

// ASCII, the common case, is the same one unit in both forms.
bool isAscii(char value) { return static_cast<unsigned char>(value) < 0x80; }
bool isAscii(wchar_t value) { return static_cast<std::uint32_t>(value) < 0x80; }

bool isScalarValue(std::uint32_t value) {
    return value <= kMaxCodePoint && (value < 0xD800 || value > 0xDFFF);
}

void appendUtf8(std::string& out, char32_t codePoint) {
    const auto byte = [&out](char32_t value) {
        out.push_back(static_cast<char>(value));
    };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::wstring toWideString(std::string_view text) {
    std::wstring result;
    result.reserve(text.size());
    const auto ascii = std::find_if(text.begin(), text.end(), [](char c) { return !isAscii(c); });
    result.resize(static_cast<std::size_t>(ascii - text.begin()));
    std::transform(text.begin(), ascii, result.begin(), [](char c) { return static_cast<wchar_t>(c); });
    text.remove_prefix(result.size());
    while (!text.empty()) {
        const Decoded decoded = decodeOne(text);
        result.push_back(static_cast<wchar_t>(decoded.codePoint));
        text.remove_prefix(decoded.length);
    }
    return result;
}

std::string toString(std::wstring_view text) {
    std::string result;
    result.reserve(text.size());
    const auto ascii = std::find_if(text.begin(), text.end(), [](wchar_t c) { return !isAscii(c); });
    result.resize(static_cast<std::size_t>(ascii - text.begin()));
    std::transform(text.begin(), ascii, result.begin(), [](wchar_t c) { return static_cast<char>(c); });
    for (const wchar_t character : text.substr(result.size())) {
        const auto value = static_cast<std::uint32_t>(character);
        appendUtf8(result, isScalarValue(value) ? static_cast<char32_t>(value) : kReplacement);
    }
    return result;
}

}  // namespace PlekCoreUtils
