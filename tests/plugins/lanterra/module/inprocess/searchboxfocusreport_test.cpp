// The search-box focus report in a broadcast text.

#include <gtest/gtest.h>

#include "module/searchboxfocusreport.h"

namespace {

// Runs each text through ParseSearchBoxFocusReport and compares the optional result with the
// row's. An empty id is accepted and reads as 0, while 4294967295 is the largest id taken: one
// more gives no report rather than wrapping round to 0. The prefix and the state word are
// case-sensitive, and a trailing colon spoils an otherwise good text.
TEST(SearchBoxFocusReportTest, TakesOnlyTheExactFormWithAnAsciiIdWithin32Bits) {
    struct Case {
        const wchar_t* text;
        std::optional<SearchBoxFocusReport> report;
    };
    const Case cases[] = {
        {L"SEARCH_BOX_FOCUS_STATE:12:true", SearchBoxFocusReport{12, true}},
        {L"SEARCH_BOX_FOCUS_STATE:12:false", SearchBoxFocusReport{12, false}},
        {L"SEARCH_BOX_FOCUS_STATE::true", SearchBoxFocusReport{0, true}},
        {L"SEARCH_BOX_FOCUS_STATE:4294967295:true", SearchBoxFocusReport{4294967295u, true}},
        {L"SEARCH_BOX_FOCUS_STATE:4294967296:true", std::nullopt},
        {L"SEARCH_BOX_FOCUS_STATE:99999999999999999999:true", std::nullopt},
        {L"SEARCH_BOX_FOCUS_STATE:1a:true", std::nullopt},
        {L"SEARCH_BOX_FOCUS_STATE:\u0661\u0662:true", std::nullopt},  // Arabic-Indic digits
        {L"SEARCH_BOX_FOCUS_STATE:-1:true", std::nullopt},
        {L"SEARCH_BOX_FOCUS_STATE:12", std::nullopt},
        {L"SEARCH_BOX_FOCUS_STATE:12:TRUE", std::nullopt},
        {L"SEARCH_BOX_FOCUS_STATE:12:true:", std::nullopt},
        {L"search_box_focus_state:12:true", std::nullopt},
        {L"SEARCH_BOX_FOCUS_STATE", std::nullopt},
        {L"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<SearchBoxFocusReport> report = ParseSearchBoxFocusReport(c.text);
        // Stops at the first row whose presence differs, because the lines below dereference
        // c.report whenever a report came back. The message is the text's length, 30 for the first
        // row.
        ASSERT_EQ(report.has_value(), c.report.has_value()) << std::wstring(c.text).size();
        if (report) {
            EXPECT_EQ(report->searchBoxId, c.report->searchBoxId);
            EXPECT_EQ(report->focused, c.report->focused);
        }
    }
}

}  // namespace
