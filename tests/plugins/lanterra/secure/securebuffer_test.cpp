/*
 * Checks that SecureBuffer hands out its bytes as text and has overwritten them with zeros by the
 * time it frees them. Freed memory cannot be inspected, so the fixture puts its own release
 * function in place, which copies the bytes into a shared list before deleting them. The tests
 * then read that list after a buffer has gone out of scope or has been given other content.
 */
#include "secure/securebuffer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace qarn {
namespace {

std::unique_ptr<char[]> TextBytes(std::string_view text) {
    // make_unique sets the array to zeros, so the extra byte terminates the text. The count later
    // given to assign leaves that byte out: "old" takes 4 bytes and is assigned with 3.
    auto bytes = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(bytes.get(), text.data(), text.size());
    return bytes;
}

// Records what every released buffer held at the moment it was freed.
class SecureBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is static and outlives a fixture, so entries from the test before would spoil
        // the counts.
        released().clear();
        m_previous = SecureBuffer::ReplaceReleaseFunctionForTesting(&RecordAndDelete);
    }
    void TearDown() override { SecureBuffer::ReplaceReleaseFunctionForTesting(m_previous); }

    // Static because RecordAndDelete has no fixture object to write to.
    static std::vector<std::string>& released() {
        static std::vector<std::string> contents;
        return contents;
    }

private:
    static void RecordAndDelete(char* bytes, std::size_t size) {
        // The size is passed on because wiped bytes are zeros: built from the pointer alone, the
        // string would end at the first zero and come out empty.
        released().emplace_back(bytes, size);
        delete[] bytes;
    }

    SecureBuffer::ReleaseFunction m_previous = nullptr;
};

bool AllZero(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == '\0'; });
}

TEST_F(SecureBufferTest, HolderThatNeverReceivedBytesGivesEmptyText) {
    const SecureBuffer buffer;
    EXPECT_STREQ(buffer.c_str(), "");
}

TEST_F(SecureBufferTest, AssignTakesTheBytesAndGivesThemAsText) {
    SecureBuffer buffer;
    EXPECT_TRUE(buffer.assign(TextBytes("hunter2"), 7));
    EXPECT_STREQ(buffer.c_str(), "hunter2");
}

TEST_F(SecureBufferTest, BytesAreZeroWhenFreedOnDestruction) {
    {
        SecureBuffer buffer;
        ASSERT_TRUE(buffer.assign(TextBytes("p@ssw0rd"), 8));
        // Nothing may be freed while the buffer still holds the text; the entry has to come from
        // the destructor.
        EXPECT_TRUE(released().empty());
    }
    ASSERT_EQ(released().size(), 1u);
    EXPECT_EQ(released()[0].size(), 9u);  // the text and its terminating zero
    EXPECT_TRUE(AllZero(released()[0]));
}

TEST_F(SecureBufferTest, AssignWipesAndFreesTheBytesHeldBefore) {
    SecureBuffer buffer;
    ASSERT_TRUE(buffer.assign(TextBytes("first"), 5));
    ASSERT_TRUE(buffer.assign(TextBytes("second"), 6));
    // The first bytes must be gone right after the second assign, while the buffer itself lives
    // on.
    ASSERT_EQ(released().size(), 1u);
    // Five letters of "first" and the terminating zero, so the wipe covers the terminator's byte
    // as well.
    EXPECT_EQ(released()[0].size(), 6u);
    EXPECT_TRUE(AllZero(released()[0]));
    EXPECT_STREQ(buffer.c_str(), "second");
}

struct RejectedAssign {
    const char* name;
    // Chooses between a real array and a null pointer, so that the pointer and the count can be
    // wrong separately or together.
    bool withBytes;
    std::size_t count;
};

void PrintTo(const RejectedAssign& testCase, std::ostream* out) { *out << testCase.name; }

class SecureBufferRejectTest : public SecureBufferTest,
                               public ::testing::WithParamInterface<RejectedAssign> {};

TEST_P(SecureBufferRejectTest, NullOrZeroReturnsFalseAndHoldsNothing) {
    SecureBuffer buffer;
    ASSERT_TRUE(buffer.assign(TextBytes("old"), 3));
    // TextBytes("") is a non-null array of one zero byte, which leaves the count as the one reason
    // for refusal in the ZeroCount case.
    std::unique_ptr<char[]> bytes = GetParam().withBytes ? TextBytes("") : nullptr;

    EXPECT_FALSE(buffer.assign(std::move(bytes), GetParam().count));

    // A refused assign does not keep the old text: "old" is wiped and freed although nothing takes
    // its place.
    EXPECT_STREQ(buffer.c_str(), "");
    // The single entry is "old". The array refused in the ZeroCount case does not pass through the
    // release function, or there would be two.
    ASSERT_EQ(released().size(), 1u);
    EXPECT_TRUE(AllZero(released()[0]));
}

INSTANTIATE_TEST_SUITE_P(Cases, SecureBufferRejectTest,
                         ::testing::Values(RejectedAssign{"NullBytes", false, 5},
                                           RejectedAssign{"ZeroCount", true, 0},
                                           RejectedAssign{"NullBytesAndZeroCount", false, 0}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace qarn
