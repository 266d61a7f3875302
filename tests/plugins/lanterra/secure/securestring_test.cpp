/*
 * Checks SecureString from the outside: text goes in, is held as an initialisation vector and
 * cipher text, and comes back through get into a SecureBuffer. Parameterised tests cover text
 * lengths around the block size, the ways to end up with an empty string, and random sources that
 * fail. For that last group a fixture swaps the random bytes function and puts the working one
 * back afterwards. The holder of the random key is tested with the same sources and on its own.
 */
#include "secure/securestring.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "secure/securestringkey.h"

namespace qarn {
namespace {

// The buffer starts out empty, so a get that writes nothing shows up as "". The returned string is
// an ordinary copy, made before the buffer is destroyed.
std::string Decrypted(const SecureString& secure) {
    SecureBuffer buffer;
    secure.get(buffer);
    return buffer.c_str();
}

// std::span has no comparison operator; vectors compare by content, and gtest can print them when
// they differ.
std::vector<unsigned char> Bytes(std::span<const unsigned char> bytes) {
    return {bytes.begin(), bytes.end()};
}

// A buffer that already holds text, to show that get leaves it alone.
void FillWithKeep(SecureBuffer& buffer) {
    // Four letters and a zero that make_unique has already set.
    auto bytes = std::make_unique<char[]>(5);
    std::memcpy(bytes.get(), "keep", 4);
    ASSERT_TRUE(buffer.assign(std::move(bytes), 4));
}

struct RoundTripCase {
    const char* name;
    std::string text;
    // PKCS padding adds 1 to 16 bytes, so the length is the next multiple of 16 above the text
    // length, never the text length itself. 15 bytes give 16, 16 give 32, and 1000 give 1008,
    // which is 63 blocks. The Utf8 text has 8 characters but 10 bytes, and it is the bytes that
    // count.
    std::size_t cipherTextLength;
};

void PrintTo(const RoundTripCase& testCase, std::ostream* out) { *out << testCase.name; }

class SecureStringRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SecureStringRoundTripTest, DecryptsToTheTextWithWholeBlocksOfCipherText) {
    const SecureString secure(GetParam().text);
    EXPECT_FALSE(secure.isEmpty());
    // One AES block, whatever the length of the text.
    EXPECT_EQ(secure.data().initialisationVector().size(), 16u);
    EXPECT_EQ(secure.data().cipherText().size(), GetParam().cipherTextLength);
    EXPECT_EQ(Decrypted(secure), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, SecureStringRoundTripTest,
                         ::testing::Values(RoundTripCase{"OneByte", "a", 16},
                                           RoundTripCase{"FifteenBytes", std::string(15, 'x'), 16},
                                           RoundTripCase{"SixteenBytesAddAFullPaddingBlock",
                                                         "0123456789abcdef", 32},
                                           RoundTripCase{"SeventeenBytes", std::string(17, 'y'), 32},
                                           RoundTripCase{"Utf8", "p\xC3\xA4ssw\xC3\xB6rd", 16},
                                           RoundTripCase{"Long", std::string(1000, 'z'), 1008}),
                         [](const auto& testCase) { return testCase.param.name; });

struct EmptyCase {
    const char* name;
    // A function rather than a finished string, so the string is made inside the running test and
    // not when the cases are registered.
    std::function<SecureString()> make;
};

void PrintTo(const EmptyCase& testCase, std::ostream* out) { *out << testCase.name; }

class SecureStringEmptyTest : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(SecureStringEmptyTest, HoldsNoCipherTextAndGetLeavesTheBufferAlone) {
    // An empty string is recognised by isEmpty and by missing cipher text; there is no padding
    // block standing for a text of length 0.
    const SecureString secure = GetParam().make();
    EXPECT_TRUE(secure.isEmpty());
    EXPECT_TRUE(secure.data().cipherText().empty());

    SecureBuffer buffer;
    FillWithKeep(buffer);
    secure.get(buffer);
    // get does not clear the buffer when it has nothing to give. A caller that reuses a buffer
    // still sees the earlier text and has to ask isEmpty first.
    EXPECT_STREQ(buffer.c_str(), "keep");
}

INSTANTIATE_TEST_SUITE_P(Cases, SecureStringEmptyTest,
                         ::testing::Values(EmptyCase{"DefaultConstructed",
                                                     [] {
                                                         return SecureString();
                                                     }},
                                           EmptyCase{"EmptyText",
                                                     [] {
                                                         return SecureString("");
                                                     }},
                                           EmptyCase{"SetToZeroLengthAfterText",
                                                     [] {
                                                         SecureString secure("secret");
                                                         // A valid pointer with length 0 clears the string. A
                                                         // null pointer is treated differently:
                                                         // SetWithNullCharactersKeepsTheText shows that it
                                                         // changes nothing.
                                                         secure.set("secret", 0);
                                                         return secure;
                                                     }}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(SecureStringTest, SameTextTwiceGivesDifferentCipherTextsAndTheSameClearText) {
    const SecureString first("correct horse");
    const SecureString second("correct horse");
    // The vector is drawn anew for each encryption. In CBC mode it is mixed into the first block
    // and carries on from there, so equal texts cannot be recognised by equal cipher texts.
    EXPECT_NE(Bytes(first.data().initialisationVector()), Bytes(second.data().initialisationVector()));
    EXPECT_NE(Bytes(first.data().cipherText()), Bytes(second.data().cipherText()));
    EXPECT_EQ(Decrypted(first), "correct horse");
    EXPECT_EQ(Decrypted(second), "correct horse");
}

TEST(SecureStringTest, CipherTextDoesNotContainTheClearText) {
    // Four blocks of one repeated letter, so the search below finds a run of 16 clear bytes at
    // whatever offset it starts.
    const std::string text(64, 'A');
    const SecureString secure(text);
    const std::vector<unsigned char> cipherText = Bytes(secure.data().cipherText());
    EXPECT_EQ(std::search(cipherText.begin(), cipherText.end(), text.begin(), text.begin() + 16),
              cipherText.end());
}

TEST(SecureStringTest, CopySharesTheDataAndOutlivesTheOriginal) {
    auto original = std::make_unique<SecureString>("shared secret");
    const SecureString copy = *original;
    // Equal addresses show that a copy refers to the same data object instead of duplicating the
    // cipher text.
    EXPECT_EQ(&copy.data(), &original->data());

    // The data must stay alive for as long as one of the strings refers to it.
    original.reset();

    EXPECT_EQ(Decrypted(copy), "shared secret");
}

TEST(SecureStringTest, SetWithNullCharactersKeepsTheText) {
    SecureString secure("kept");
    // The length 4 is plausible on purpose: the null pointer alone must make set return without
    // touching the old text.
    secure.set(nullptr, 4);
    EXPECT_EQ(Decrypted(secure), "kept");
}

int ReportsFailure(unsigned char* /*bytes*/, int /*count*/) { return 0; }

int ReportsError(unsigned char* /*bytes*/, int /*count*/) { return -1; }

// Leaves the buffer partly written: of 16 bytes, 8 become 0x5A and the rest stay as they were. The
// bytes then look drawn, so the code under test has to go by the return value and not by the
// content.
int FillsHalfAndFails(unsigned char* bytes, int count) {
    std::fill(bytes, bytes + count / 2, 0x5A);
    return 0;
}

// Runs each test with a random source that fails; fail() and work() switch it during a test.
struct FailingSource {
    const char* name;
    RandomBytesFunction function;
};

void PrintTo(const FailingSource& testCase, std::ostream* out) { *out << testCase.name; }

class SecureStringRandomFailureTest : public ::testing::TestWithParam<FailingSource> {
protected:
    // The replacing call returns the function it displaced. That is the working source, kept here
    // because nothing else in the fixture refers to it.
    void SetUp() override { m_working = ReplaceRandomBytesFunctionForTesting(GetParam().function); }
    // gtest runs TearDown even after a failed ASSERT, so the tests that follow get the working
    // source back in any case.
    void TearDown() override { work(); }

    // The returned function is ignored here and in fail(); storing it could overwrite m_working
    // with the failing source.
    void work() { ReplaceRandomBytesFunctionForTesting(m_working); }
    void fail() { ReplaceRandomBytesFunctionForTesting(GetParam().function); }

private:
    RandomBytesFunction m_working = nullptr;
};

TEST_P(SecureStringRandomFailureTest, EncryptionFailsAndLeavesTheStringEmpty) {
    // The constructor has no result to report with, so a failed encryption is visible just as an
    // empty string.
    const SecureString secure("password");
    EXPECT_TRUE(secure.isEmpty());
    EXPECT_TRUE(secure.data().cipherText().empty());

    SecureBuffer buffer;
    FillWithKeep(buffer);
    secure.get(buffer);
    EXPECT_STREQ(buffer.c_str(), "keep");
}

TEST_P(SecureStringRandomFailureTest, FailedReencryptionDropsTheOldText) {
    // SetUp has already installed the failing source, and the old text needs a working one to be
    // encrypted at all.
    work();
    SecureString secure("old password");
    ASSERT_FALSE(secure.isEmpty());
    fail();

    secure.set("new password", 12);

    // Keeping the old text would let a caller read "old password" and take it for the new one.
    EXPECT_TRUE(secure.isEmpty());
    SecureBuffer buffer;
    FillWithKeep(buffer);
    secure.get(buffer);
    EXPECT_STREQ(buffer.c_str(), "keep");
}

TEST_P(SecureStringRandomFailureTest, KeyIsNotDrawnWhileTheSourceFailsAndIsDrawnOnceItWorks) {
    // The key is drawn by bytes(), not fixed at construction: the first call gives null, and a
    // later call on the same object tries again.
    SecureStringKey key;
    EXPECT_EQ(key.bytes(), nullptr);

    work();
    const unsigned char* bytes = key.bytes();
    ASSERT_NE(bytes, nullptr);
    // A copy of the content, because the pointer compared further down is the same one and would
    // show no change.
    const std::vector<unsigned char> drawn(bytes, bytes + SecureStringKey::kLength);

    // With the source failing again, another draw could not succeed. The same pointer with the
    // same bytes shows that a key once drawn is kept.
    fail();
    ASSERT_EQ(key.bytes(), bytes);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + SecureStringKey::kLength), drawn);
}

INSTANTIATE_TEST_SUITE_P(Sources, SecureStringRandomFailureTest,
                         ::testing::Values(FailingSource{"ReportsFailure", &ReportsFailure},
                                           FailingSource{"ReportsError", &ReportsError},
                                           FailingSource{"FillsHalfAndFails", &FillsHalfAndFails}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(SecureStringKeyTest, EachHolderDrawsItsOwnRandomKey) {
    SecureStringKey first;
    SecureStringKey second;
    ASSERT_NE(first.bytes(), nullptr);
    ASSERT_NE(second.bytes(), nullptr);
    // bytes() is called twice per holder to form a range. That works because repeated calls return
    // the same pointer.
    EXPECT_NE(std::vector<unsigned char>(first.bytes(), first.bytes() + SecureStringKey::kLength),
              std::vector<unsigned char>(second.bytes(), second.bytes() + SecureStringKey::kLength));
}

}  // namespace
}  // namespace qarn
