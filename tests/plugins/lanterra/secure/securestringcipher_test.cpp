#include "secure/securestringcipher.h"

#include <array>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "secure/securestring.h"

namespace qarn {
namespace {

using Direction = SecureStringCipher::Direction;
using Bytes = std::vector<unsigned char>;

// The AES-256 CBC example of NIST SP 800-38A (F.2.5), first block.
constexpr std::array<unsigned char, 32> kKey = {
    0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81,
    0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61, 0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
constexpr std::array<unsigned char, 16> kVector = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                                   0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
constexpr std::array<unsigned char, 16> kClear = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                                  0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
constexpr std::array<unsigned char, 16> kCipherBlock = {0xf5, 0x8c, 0x4c, 0x04, 0xd6, 0xe5, 0xf1, 0xba,
                                                        0x77, 0x9e, 0xab, 0xfb, 0x5f, 0x7b, 0xfb, 0xd6};

// The bytes written, or nothing when the run failed.
Bytes Crypt(SecureStringCipher& cipher, Direction direction, std::span<const unsigned char> key,
            std::span<const unsigned char> input) {
    Bytes out(input.size() + 32);
    out.resize(cipher.Run(direction, key.data(), kVector, input, out));
    return out;
}

// The reused context encrypts as AES-256-CBC with PKCS padding does, whatever ran on it before:
// a block of clear text gives the standard's cipher block and a whole padding block.
TEST(SecureStringCipherTest, EncryptsAsAes256CbcWithPaddingAndDecryptsBack) {
    SecureStringCipher cipher;
    for (int run = 0; run < 3; ++run) {
        const Bytes encrypted = Crypt(cipher, Direction::Encrypt, kKey, kClear);
        ASSERT_EQ(encrypted.size(), 32u) << run;
        EXPECT_EQ(Bytes(encrypted.begin(), encrypted.begin() + 16),
                  Bytes(kCipherBlock.begin(), kCipherBlock.end()));
        EXPECT_EQ(Crypt(cipher, Direction::Decrypt, kKey, encrypted), Bytes(kClear.begin(), kClear.end()))
            << run;
    }
}

// A failed decryption (another key, so the padding does not check out) leaves nothing of itself
// in the context: the next run with the right key succeeds.
TEST(SecureStringCipherTest, AFailedDecryptionLeavesTheContextFitForTheNextRun) {
    SecureStringCipher cipher;
    const Bytes encrypted = Crypt(cipher, Direction::Encrypt, kKey, kClear);
    std::array<unsigned char, 32> otherKey = kKey;
    otherKey[0] ^= 0xFF;
    EXPECT_TRUE(Crypt(cipher, Direction::Decrypt, otherKey, encrypted).empty());
    EXPECT_EQ(Crypt(cipher, Direction::Decrypt, kKey, encrypted), Bytes(kClear.begin(), kClear.end()));
}

// Secure strings are set and read on a worker thread while the UI thread does the same with the
// one context of the process: each thread gets its own texts back.
TEST(SecureStringCipherTest, StringsSetAndReadOnTwoThreadsAtOnceKeepTheirTexts) {
    const SecureString shared("shared between the threads");
    const auto work = [&shared](char letter, int& wrong) {
        for (std::size_t run = 0; run < 2000; ++run) {
            const std::string text(run % 200 + 1, letter);
            const SecureString secure(text);
            SecureBuffer own;
            secure.get(own);
            SecureBuffer common;
            shared.get(common);
            wrong += (own.c_str() != text) + (std::string(common.c_str()) != "shared between the threads");
        }
    };
    int workerWrong = 0;
    int uiWrong = 0;
    std::thread worker(work, 'w', std::ref(workerWrong));
    work('u', uiWrong);
    worker.join();
    EXPECT_EQ(workerWrong, 0);
    EXPECT_EQ(uiWrong, 0);
}

}  // namespace
}  // namespace qarn
