#pragma once

#include "secure/encoding.h"

namespace qarn {

// The Base64 encoding for URLs and file names; its padding is written percent-encoded.
class Base64urlEncoding final : public Encoding {
public:
    std::string_view alphabet() const override;
    const DecodingTable& decodingTable() const override;
    std::string_view padding() const override;
    std::string_view paddingCharacter() const override;
    bool isUrlSafe() const override;
};

}  // namespace qarn
