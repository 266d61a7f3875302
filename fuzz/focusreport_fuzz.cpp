// Feeds arbitrary wide texts to the reader of the search boxes' broadcast focus report
// ("SEARCH_BOX_FOCUS_STATE:<id>:<true|false>"). Beyond crashes and sanitizer reports it
// checks that a report read from a text is read again, unchanged, from its own plain
// form, and that such a text begins with the report's prefix.

#include <string>

#include "fuzzinput.h"
#include "module/searchboxfocusreport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring message = fuzzinput::Wide(data, size);
    const std::optional<SearchBoxFocusReport> report = ParseSearchBoxFocusReport(message);
    if (!report) {
        return 0;
    }
    fuzzinput::Check(message.starts_with(L"SEARCH_BOX_FOCUS_STATE:"), "a report has its prefix");
    const std::wstring plain = L"SEARCH_BOX_FOCUS_STATE:" + std::to_wstring(report->searchBoxId) + L":" +
                               (report->focused ? L"true" : L"false");
    const std::optional<SearchBoxFocusReport> again = ParseSearchBoxFocusReport(plain);
    fuzzinput::Check(again && again->searchBoxId == report->searchBoxId && again->focused == report->focused,
                     "the plain form of a report reads the same");
    return 0;
}
