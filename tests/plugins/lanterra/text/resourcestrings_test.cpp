/*
 * Covers how GetResourceString turns an id, arguments and a shared loader into plain text. A fake
 * loader hands out a prepared resource object, or null, and notes what it was asked for. The tests
 * pass no loader, a loader with a null answer and a loader with real text, so both steps where a
 * null can turn up are seen to give an empty string.
 */
#include "text/resourcestrings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "text/resourceobject.h"

namespace {

// Answers every text request with its one prepared answer and records the request.
class FakeResourceLoader final : public Resource::IResourceLoader {
public:
    explicit FakeResourceLoader(std::shared_ptr<Resource::IResourceObject> answer)
        : m_answer(std::move(answer)) {}

    std::shared_ptr<Resource::IResourceObject> getImageResource(int /*kind*/) override { return nullptr; }
    std::shared_ptr<Resource::IResourceObject> getResource(
        UINT id, const std::vector<std::wstring>& arguments) override {
        requestedId = id;
        requestedArguments = arguments;
        return m_answer;
    }

    // Hold the latest request only: each getResource call overwrites them, and before the first
    // call they are 0 and empty.
    UINT requestedId = 0;
    std::vector<std::wstring> requestedArguments;

private:
    std::shared_ptr<Resource::IResourceObject> m_answer;
};

TEST(GetResourceString, EmptyWithoutALoader) { EXPECT_EQ(GetResourceString(113, {L"Quelvo"}, nullptr), L""); }

TEST(GetResourceString, EmptyWhenTheLoaderHasNoResource) {
    EXPECT_EQ(GetResourceString(113, {}, std::make_shared<FakeResourceLoader>(nullptr)), L"");
}

TEST(GetResourceString, AsksTheLoaderWithIdAndArgumentsAndGivesItsText) {
    const auto loader = std::make_shared<FakeResourceLoader>(
        std::make_shared<Resource::ResourceObject>(nullptr, 0, L"Signing in..."));
    // Two different arguments, so that a lost or swapped one would show in the recorded vector.
    EXPECT_EQ(GetResourceString(219, {L"a", L"b"}, loader), L"Signing in...");
    EXPECT_EQ(loader->requestedId, 219u);
    EXPECT_EQ(loader->requestedArguments, (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(loader.use_count(), 1) << "the helper keeps no reference to the loader";
}

}  // namespace
