// Journal texts that equal texts share: one copy while any entry holds it, none after,
// read as the strings they replaced, from any thread.

#include "simjournal/sharedtext.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "simjournal/boundedjournal.h"

namespace {

using simjournal::SharedText;
using simjournal::SharedTextPool;
using simjournal::SharedWideText;

std::size_t PooledTexts() { return SharedTextPool<char>::instance().size(); }

TEST(SharedTextTest, EqualTextsShareOneCopyUntilTheLastGoes) {
    const std::size_t before = PooledTexts();
    {
        simjournal::BoundedJournal<SharedText> journal(2);
        for (int i = 0; i < 5; ++i) {
            journal.push_back(SharedText("CLanterra::initPlugin shares this text"));
        }
        EXPECT_EQ(PooledTexts(), before + 1);
        EXPECT_EQ(&journal.front().str(), &journal.back().str());
        journal.push_back(SharedText("another text of the same journal"));
        EXPECT_EQ(PooledTexts(), before + 2);
        journal.push_back(SharedText("a third, and the first is dropped"));
        EXPECT_EQ(PooledTexts(), before + 2);
    }
    EXPECT_EQ(PooledTexts(), before);
    // The empty text holds nothing.
    const SharedText empty{std::string()};
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(PooledTexts(), before);
}

TEST(SharedTextTest, ReadsAsTheStringItReplaced) {
    const SharedWideText text(L"LifeCycleState changed: SIGNEDOUT(0)");
    EXPECT_EQ(text, L"LifeCycleState changed: SIGNEDOUT(0)");
    EXPECT_EQ(text, std::wstring(L"LifeCycleState changed: SIGNEDOUT(0)"));
    EXPECT_FALSE(text == L"LifeCycleState changed");
    EXPECT_TRUE(text.starts_with(L"LifeCycle"));
    EXPECT_TRUE(text.ends_with(L"(0)"));
    EXPECT_EQ(text.find(L"SIGNEDOUT"), 24u);
    EXPECT_EQ(text.find(L"SIGNEDIN"), std::wstring::npos);
    const std::wstring copy = text;
    EXPECT_EQ(L"[5] " + text, L"[5] " + copy);
    std::vector<std::wstring> lines;
    lines.push_back(text);
    EXPECT_EQ(lines.front(), copy);
    const SharedText method("CHubWindow::saveWindowRect");
    EXPECT_EQ(std::wstring(method.begin(), method.end()), L"CHubWindow::saveWindowRect");
    EXPECT_EQ(method.size(), 26u);
    EXPECT_EQ(::testing::PrintToString(SharedWideText(L"caf\u00e9")), "\"caf\\x{e9}\"");
}

// Two threads record and let go of the same texts at once, as a worker and the UI thread
// record into the framework's journals.
TEST(SharedTextTest, ThreadsShareAndLetGoOfTheSameTextsAtOnce) {
    const std::size_t before = PooledTexts();
    const auto record = [] {
        for (int i = 0; i < 2000; ++i) {
            const SharedText text("SystemService.registerCallback(" + std::to_string(i % 7) + ")");
            EXPECT_TRUE(text.starts_with("SystemService."));
        }
    };
    std::thread worker(record);
    record();
    worker.join();
    EXPECT_EQ(PooledTexts(), before);
}

}  // namespace
