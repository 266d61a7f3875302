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
    EXPECT_EQ(GetResourceString(219, {L"a", L"b"}, loader), L"Signing in...");
    EXPECT_EQ(loader->requestedId, 219u);
    EXPECT_EQ(loader->requestedArguments, (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(loader.use_count(), 1) << "the helper keeps no reference to the loader";
}

// A text of `length` characters that differ from their neighbours, so that a cut or a
// garbled pass shows.
std::wstring Pattern(std::size_t length) {
    std::wstring text(length, L'\0');
    for (std::size_t index = 0; index < length; ++index) {
        text[index] = static_cast<wchar_t>(L'a' + index % 26);
    }
    return text;
}

TEST(FormatWideString, GrowsTheBufferUntilTheTextFitsAndCutsAtTheMaximum) {
    struct Case {
        std::size_t length;
        std::size_t expected;
    };
    const Case cases[] = {
        {0, 0},       {511, 511},     {512, 512},     {513, 513},     {600, 600},     {1024, 1024},
        {1025, 1025}, {16385, 16385}, {32766, 32766}, {32767, 32767}, {32768, 32767}, {40000, 32767},
    };
    for (const Case& c : cases) {
        const std::wstring text = Pattern(c.length);
        std::wstring output = L"earlier text";
        FormatWideString(output, L"%ls", text.c_str());
        EXPECT_EQ(output, text.substr(0, c.expected)) << "length " << c.length;
    }
}

TEST(FormatWideString, EveryPassGetsTheWholeArgumentList) {
    const std::wstring folder = L"/tmp/" + Pattern(2000) + L"/";
    std::wstring output;
    FormatWideString(output, L"%ls%ls%d", folder.c_str(), L"temp_quelvo_image", 42);
    EXPECT_EQ(output, folder + L"temp_quelvo_image42");
}

TEST(FormatWideString, NarrowTextIsPercentS) {
    std::wstring output = Pattern(1000);
    FormatWideString(output, L"%s-%d", "narrow", -7);
    EXPECT_EQ(output, L"narrow--7");
}

}  // namespace
