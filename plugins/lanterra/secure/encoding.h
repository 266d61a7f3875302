#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qarn {

// Maps every byte to its value in a Base64-style alphabet; "=" maps to 0 and every byte outside
// the alphabet to kNotInAlphabet.
using DecodingTable = std::array<std::uint8_t, 256>;

inline constexpr std::uint8_t kNotInAlphabet = 0xFF;

// The decoding table that inverts alphabet.
constexpr DecodingTable BuildDecodingTable(std::string_view alphabet) {
    DecodingTable table{};
    table.fill(kNotInAlphabet);
    for (std::size_t value = 0; value < alphabet.size(); ++value) {
        table[static_cast<unsigned char>(alphabet[value])] = static_cast<std::uint8_t>(value);
    }
    table[static_cast<unsigned char>('=')] = 0;
    return table;
}

// The constants of a Base64-style text encoding.
class Encoding {
public:
    virtual ~Encoding() = default;

    // The 64 characters, in the order of their values.
    virtual std::string_view alphabet() const = 0;
    virtual const DecodingTable& decodingTable() const = 0;
    // The padding as it is written into encoded text.
    virtual std::string_view padding() const = 0;
    // The padding character itself.
    virtual std::string_view paddingCharacter() const = 0;
    // Whether the encoding is the one for URLs and file names.
    virtual bool isUrlSafe() const = 0;
};

}  // namespace qarn
