// The simulated text processor keeps its escaping contract: what it puts into a template
// is HTML-escaped, and inside an event-handler attribute escaped for a single-quoted
// script string first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textprocessor/pelliskfactory.h"
#include "textprocessor/sim.h"

namespace {

using QarnUnified::sim::ReplacementKind;

// The processor is reached through a process-wide factory, so its state is reset on both sides of
// each test and no format or switched-off processor reaches the next one.
class TextProcessorTest : public ::testing::Test {
protected:
    void SetUp() override { QarnUnified::sim::resetTextProcessor(); }
    void TearDown() override { QarnUnified::sim::resetTextProcessor(); }

    // Stores the format on the processor and then fills it, with the first part going to $1. The
    // processor must be on offer, because the pointer is used without a check.
    static std::string Fill(const std::string& format, const std::vector<std::string>& parts) {
        QarnUnified::PelliskFactory::getInstance()->getTextProcessor()->setCallLinkReplacementFormat(format);
        return QarnUnified::sim::fillTemplate(ReplacementKind::CallLink, parts);
    }
};

TEST_F(TextProcessorTest, PartsAreEscapedForWhereTheyStand) {
    // A placeholder with no part becomes empty, so $5 with one part leaves "px", while $6 is no
    // placeholder and stays as text. Inside onclick a quote becomes \x27 and a backslash is
    // doubled.
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases{
        {{"<b>$1</b>", "<i>&"}, "<b>&lt;i&gt;&amp;</b>"},
        {{"<a title=\"$1\">x</a>", "a\"b'c"}, "<a title=\"a&quot;b&#39;c\">x</a>"},
        {{"<a onclick=\"f('$1')\">x</a>", "');alert(1);('"},
         "<a onclick=\"f('\\x27);alert(1);(\\x27')\">x</a>"},
        {{"<a onclick=\"f('$1')\">x</a>", "a\\b<c>\"&"},
         "<a onclick=\"f('a\\\\b\\x3Cc\\x3E\\x22\\x26')\">x</a>"},
        {{"<img width=\"$5px\" />", "ignored"}, "<img width=\"px\" />"},
        {{"$1 and $6", "one"}, "one and $6"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input.first);
        EXPECT_EQ(Fill(input.first, {input.second}), expected);
    }
}

TEST_F(TextProcessorTest, TheFactoryCanHaveNoProcessor) {
    QarnUnified::sim::setTextProcessorOffered(false);
    EXPECT_EQ(QarnUnified::PelliskFactory::getInstance()->getTextProcessor(), nullptr);
    // The reset also puts the processor back on offer.
    QarnUnified::sim::resetTextProcessor();
    EXPECT_NE(QarnUnified::PelliskFactory::getInstance()->getTextProcessor(), nullptr);
}

}  // namespace
