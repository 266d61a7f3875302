/*
 * Checks three things: raw BSTR allocation with its length queries, comparison with null counted
 * as empty, and the owning com::Bstr wrapper. The GUID test runs mostly in static_assert, so a
 * wrong parse stops the build rather than failing a run. Raw strings in the first test are freed
 * by hand, while the wrapped ones are left to their owners.
 */
#include <gtest/gtest.h>

#include "com/bstr.h"
#include "com/bstrholder.h"
#include "com/guid.h"

namespace {

TEST(Bstr, KeepsItsLengthBeforeTheText) {
    BSTR text = SysAllocString(L"Quelvo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 6u);
    // The byte length follows the platform's wchar_t: six characters are 12 bytes where it has two
    // bytes and 24 where it has four.
    EXPECT_EQ(SysStringByteLen(text), 6u * sizeof(wchar_t));
    EXPECT_EQ(text[6], L'\0');
    SysFreeString(text);

    // The length is given because a scan for the terminator would stop at the embedded zero and
    // count 1 instead of 3.
    BSTR withZero = SysAllocStringLen(L"a\0b", 3);
    EXPECT_EQ(SysStringLen(withZero), 3u);
    SysFreeString(withZero);

    BSTR zeroed = SysAllocStringLen(nullptr, 4);
    EXPECT_EQ(SysStringLen(zeroed), 4u);
    EXPECT_EQ(zeroed[0], L'\0');
    SysFreeString(zeroed);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
}

TEST(Bstr, ComparesCaseSensitivelyWithNullAsEmpty) {
    struct Case {
        const wchar_t* left;
        const wchar_t* right;
        HRESULT expected;
    };
    // Order is by character value, so L"Abc" comes before L"abc" ('A' is 65, 'a' is 97), and a
    // prefix comes before the longer text.
    const Case cases[] = {
        {L"abc", L"abc", VARCMP_EQ}, {L"abc", L"abd", VARCMP_LT},   {L"abd", L"abc", VARCMP_GT},
        {L"ab", L"abc", VARCMP_LT},  {L"Abc", L"abc", VARCMP_LT},   {nullptr, L"", VARCMP_EQ},
        {nullptr, L"a", VARCMP_LT},  {nullptr, nullptr, VARCMP_EQ},
    };
    for (const Case& c : cases) {
        com::Bstr left(c.left);
        com::Bstr right(c.right);
        EXPECT_EQ(VarBstrCmp(left.Get(), right.Get(), LOCALE_USER_DEFAULT, 0), c.expected)
            << (c.left ? "left" : "null") << " vs " << (c.right ? "right" : "null");
    }
}

TEST(BstrHolder, CopiesOwnStringsAndMovesHandOver) {
    com::Bstr original(L"heading");
    com::Bstr copy = original;
    // Two different pointers show a deep copy, so each owner can free its own string.
    EXPECT_NE(copy.Get(), original.Get());
    EXPECT_EQ(copy.View(), L"heading");
    com::Bstr moved = std::move(original);
    EXPECT_TRUE(original.IsNull());  // NOLINT(bugprone-use-after-move): moved-from is null by contract
    EXPECT_EQ(moved.View(), L"heading");
    // After Detach no wrapper owns the string; Adopt takes over the same pointer without copying,
    // which the last check proves.
    BSTR detached = moved.Detach();
    EXPECT_TRUE(moved.IsNull());
    com::Bstr adopted = com::Bstr::Adopt(detached);
    EXPECT_EQ(adopted.Get(), detached);
}

TEST(Guid, ParsesTheRegistryFormAtCompileTime) {
    constexpr GUID id = MakeGuid("{A73DAFCF-0BB9-4DDB-8791-F43AA7498E40}");
    static_assert(id.Data1 == 0xA73DAFCF && id.Data2 == 0x0BB9 && id.Data3 == 0x4DDB);
    static_assert(id.Data4[0] == 0x87 && id.Data4[1] == 0x91 && id.Data4[7] == 0x40);
    static_assert(id == MakeGuid("a73dafcf-0bb9-4ddb-8791-f43aa7498e40"));
    static_assert(!(id == MakeGuid("A73DAFCF-0BB9-4DDB-8791-F43AA7498E41")));
    EXPECT_EQ(GuidToString(id), "{A73DAFCF-0BB9-4DDB-8791-F43AA7498E40}");
    // A text that is not a GUID does not compile: see guid_text.cpp.
}

}  // namespace
