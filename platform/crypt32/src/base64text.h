#pragma once
// Reading the two base64 forms of CryptStringToBinaryA.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/types.h"

namespace crypt32::detail {

struct DecodedText {
    std::vector<BYTE> bytes;
    std::size_t skipped = 0;  // characters before the header line
};

// Base64 (blanks and line breaks between the characters are passed over, "=" padding
// only at the end, a whole number of four-character groups); nothing for anything else.
std::optional<std::vector<BYTE>> DecodeBase64(std::string_view text);

// The base64 between a "-----BEGIN <label>-----" line and the next "-----END
// <label>-----" line; nothing without both lines or with bad base64 between them.
std::optional<DecodedText> DecodeBase64WithHeader(std::string_view text);

}  // namespace crypt32::detail
