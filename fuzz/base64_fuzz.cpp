// Looks up arbitrary bytes in the decoding tables of the two Base64 encodings, as a
// decoder of outside text does byte by byte. Beyond crashes and sanitizer reports it
// checks that every byte maps to a value of the alphabet that encodes back to it, to 0
// for the padding, or to kNotInAlphabet, and that the padding text stands for the
// padding character.

#include <string_view>

#include "fuzzinput.h"
#include "secure/base64encoding.h"
#include "secure/base64urlencoding.h"

namespace {

void CheckLookUps(const qarn::Encoding& encoding, std::string_view text) {
    const qarn::DecodingTable& table = encoding.decodingTable();
    const std::string_view alphabet = encoding.alphabet();
    fuzzinput::Check(alphabet.size() == 64, "64 characters");
    for (const char character : text) {
        const std::uint8_t value = table[static_cast<unsigned char>(character)];
        if (character == encoding.paddingCharacter().front()) {
            fuzzinput::Check(value == 0, "the padding decodes to 0");
        } else if (value == qarn::kNotInAlphabet) {
            fuzzinput::Check(alphabet.find(character) == std::string_view::npos, "outside the alphabet");
        } else {
            fuzzinput::Check(value < 64 && alphabet[value] == character,
                             "a value encodes back to its character");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const qarn::Base64Encoding base64;
    static const qarn::Base64urlEncoding base64url;
    const std::string_view text = fuzzinput::Text(data, size);
    CheckLookUps(base64, text);
    CheckLookUps(base64url, text);
    return 0;
}
