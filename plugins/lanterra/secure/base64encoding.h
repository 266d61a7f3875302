#pragma once

#include "secure/encoding.h"

namespace qarn {

// The standard Base64 encoding, with "=" as padding.
class Base64Encoding final : public Encoding {
public:
    std::string_view alphabet() const override;
    const DecodingTable& decodingTable() const override;
    std::string_view padding() const override;
    std::string_view paddingCharacter() const override;
    bool isUrlSafe() const override;
};

}  // namespace qarn
