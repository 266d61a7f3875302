/*
 * Checks the standard and the URL-safe Base64 encoding with one set of tests. The cases at the end
 * pair an encoding object with the constants it must report. The first test compares those
 * constants; the other two walk the decoding table, once along the alphabet and once over the
 * remaining byte values, so together they cover all 256 entries.
 */
#include "secure/base64encoding.h"

#include <memory>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "secure/base64urlencoding.h"

namespace qarn {
namespace {

struct EncodingCase {
    const char* name;
    std::shared_ptr<const Encoding> encoding;
    std::string_view alphabet;
    std::string_view padding;
    bool urlSafe;
};

void PrintTo(const EncodingCase& testCase, std::ostream* out) { *out << testCase.name; }

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, ConstantsAreTheEncodingsOwn) {
    const Encoding& encoding = *GetParam().encoding;
    EXPECT_EQ(encoding.alphabet(), GetParam().alphabet);
    EXPECT_EQ(encoding.padding(), GetParam().padding);
    // The character in encoded text is "=" for both encodings, while padding() differs: "%3D" is
    // the percent-encoded form of "=" that fits in a URL.
    EXPECT_EQ(encoding.paddingCharacter(), "=");
    EXPECT_EQ(encoding.isUrlSafe(), GetParam().urlSafe);
}

TEST_P(EncodingTest, DecodingTableInvertsTheAlphabet) {
    const Encoding& encoding = *GetParam().encoding;
    const std::string_view alphabet = encoding.alphabet();
    const DecodingTable& table = encoding.decodingTable();
    for (std::size_t value = 0; value < alphabet.size(); ++value) {
        // The index goes through unsigned char because plain char may be signed. 'A' must map to
        // 0, 'a' to 26 and '0' to 52.
        EXPECT_EQ(table[static_cast<unsigned char>(alphabet[value])], value)
            << "character " << alphabet[value];
    }
}

TEST_P(EncodingTest, DecodingTableMapsPaddingToZeroAndAllElseToNotInAlphabet) {
    const Encoding& encoding = *GetParam().encoding;
    const DecodingTable& table = encoding.decodingTable();
    // An int counter, as an 8-bit one would wrap to 0 and never reach 256.
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        if (encoding.alphabet().find(character) != std::string_view::npos) {
            continue;
        }
        // The padding character shares the value 0 with 'A', so a 0 from the table does not tell
        // the two apart.
        const std::uint8_t expected = character == '=' ? 0 : kNotInAlphabet;
        EXPECT_EQ(table[static_cast<std::size_t>(byte)], expected) << "byte " << byte;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, EncodingTest,
    ::testing::Values(EncodingCase{"Base64", std::make_shared<Base64Encoding>(),
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", "=",
                                   false},
                      EncodingCase{"Base64url", std::make_shared<Base64urlEncoding>(),
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", "%3D",
                                   true}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace qarn
