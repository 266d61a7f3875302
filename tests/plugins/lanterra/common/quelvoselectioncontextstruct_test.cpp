/*
 * Checks the record that carries a selection and its named arguments. Texts and numbers are kept
 * in separate collections, each with one entry per name, and a lookup tells a missing name from an
 * empty value. The last tests watch shared references to see that the record lets go of what it
 * holds, and in which order.
 */
#include "common/quelvoselectioncontextstruct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(QuelvoSelectionContextStruct, ANewRecordHoldsOneEmptyPrimaryItem) {
    const QuelvoSelectionContextStruct context(false);
    // Stops the test here on null, since the next lines read through the pointer.
    ASSERT_NE(context.primaryItem, nullptr);
    EXPECT_EQ(context.primaryItem->number, -1);
    for (const com::Bstr& text : context.primaryItem->texts) {
        // The texts start as null strings, not as allocated empty ones.
        EXPECT_TRUE(text.IsNull());
    }
    EXPECT_TRUE(context.items.empty());
    EXPECT_TRUE(context.textArguments.empty());
    EXPECT_TRUE(context.numberArguments.empty());
    EXPECT_EQ(context.firstShared, nullptr);
    EXPECT_EQ(context.secondShared, nullptr);
    EXPECT_FALSE(context.flag);
    EXPECT_EQ(context.reserved, 0);
}

// Setting a name again overwrites its value, so a lookup never meets an older one.
TEST(QuelvoSelectionContextStruct, SettingATextTwiceKeepsOneEntryWithTheLastValue) {
    QuelvoSelectionContextStruct context;
    context.SetProperty(L"IsCancled", L"TRUE");
    context.SetProperty(L"IsCancled", L"FALSE");
    ASSERT_EQ(context.textArguments.size(), 1u);
    ASSERT_NE(context.FindProperty(L"IsCancled"), nullptr);
    EXPECT_EQ(context.FindProperty(L"IsCancled")->View(), L"FALSE");
}

TEST(QuelvoSelectionContextStruct, TextNamesDifferingInCaseAreDifferentEntries) {
    QuelvoSelectionContextStruct context;
    context.SetProperty(L"PopulateString", L"one");
    context.SetProperty(L"populatestring", L"two");
    // A null value still makes an entry: the lookup finds a string that is null, while a name
    // never set gives a null pointer.
    context.SetProperty(L"Empty", nullptr);
    EXPECT_EQ(context.textArguments.size(), 3u);
    EXPECT_EQ(context.FindProperty(L"PopulateString")->View(), L"one");
    EXPECT_EQ(context.FindProperty(L"populatestring")->View(), L"two");
    EXPECT_TRUE(context.FindProperty(L"Empty")->IsNull());
    EXPECT_EQ(context.FindProperty(L"Missing"), nullptr);
}

TEST(QuelvoSelectionContextStruct, SettingANumberTwiceKeepsTheLastValue) {
    QuelvoSelectionContextStruct context;
    context.SetValue(L"WPARAM", 1);
    context.SetValue(L"WPARAM", 42);
    EXPECT_EQ(context.numberArguments.size(), 1u);
    EXPECT_EQ(context.FindValue(L"WPARAM"), 42);
    // A missing number is reported as nullopt, so it cannot be confused with a stored zero.
    EXPECT_EQ(context.FindValue(L"LPARAM"), std::nullopt);
}

TEST(QuelvoSelectionContextStruct, FindCommandArgumentReadsTheUrlsList) {
    QuelvoSelectionContextStruct context;
    EXPECT_EQ(FindCommandArgument(context), nullptr);
    const std::vector<std::string> urls{"https://a.example", "https://b.example"};
    // The number carries the address of the list. The record does not own it, so the list has to
    // outlive each use; the lookup returns that same address, not a copy.
    context.SetValue(L"urls", reinterpret_cast<LONG_PTR>(&urls));
    EXPECT_EQ(FindCommandArgument(context), &urls);
}

TEST(QuelvoSelectionContextStruct, DestroyingTheRecordReleasesWhatItHolds) {
    auto held = std::make_shared<int>(7);
    {
        QuelvoSelectionContextStruct context;
        context.firstShared = held;
        context.items.push_back(std::make_unique<QuelvoSelectionItem>());
        context.items.back()->sharedMap.emplace(com::Bstr(L"URISchemeContent"), held);
        context.primaryItem->secondShared = held;
        // The test's own reference, the record's, the one in the item's map and the one in the
        // primary item make four.
        EXPECT_EQ(held.use_count(), 4);
    }
    EXPECT_EQ(held.use_count(), 1);
}

// A shared reference that writes its name into `order` when it is released.
std::shared_ptr<void> Watched(std::vector<std::string>& order, std::string name) {
    // A shared_ptr made with a deleter runs it on the last release even when the pointer is null.
    // The name is copied, but the vector is captured by reference and must outlive the pointer.
    return std::shared_ptr<void>(nullptr, [&order, name](void*) { order.push_back(name); });
}

TEST(QuelvoSelectionContextStruct, ReleasesInTheRecordsOwnOrder) {
    // Declared outside the block, because the deleters write to it while the record is being
    // destroyed.
    std::vector<std::string> order;
    {
        QuelvoSelectionContextStruct context;
        context.firstShared = Watched(order, "record first");
        context.secondShared = Watched(order, "record second");
        context.primaryItem->sharedMap.emplace(com::Bstr(L"URISchemeContent"), Watched(order, "primary map"));
        context.primaryItem->firstShared = Watched(order, "primary first");
        context.primaryItem->secondShared = Watched(order, "primary second");
        context.items.push_back(std::make_unique<QuelvoSelectionItem>());
        context.items.back()->firstShared = Watched(order, "item first");
    }
    // The list of items goes first, then the primary item with its map before its two references,
    // and then the record's own references, second before first. The fields were filled in a
    // different sequence, so the result does not merely repeat it.
    EXPECT_EQ(order, (std::vector<std::string>{"item first", "primary map", "primary first", "primary second",
                                               "record second", "record first"}));
}

}  // namespace
