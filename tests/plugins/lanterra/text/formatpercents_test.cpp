/*
 * Checks the small formatter that replaces each %s with the next argument, turns %% into one
 * percent sign and copies everything else unchanged. Each case gives a format, its arguments, the
 * expected result code and the expected output. One parameterised test runs them all on an output
 * that already holds text, so success must replace that text and failure must leave it alone.
 */
#include "text/formatpercents.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    const char* name;
    std::wstring format;
    std::vector<std::wstring> arguments;
    HRESULT result;
    std::wstring output;
};

// Prints the case name in failures in place of the raw struct.
void PrintTo(const FormatCase& testCase, std::ostream* out) { *out << testCase.name; }

// Failing cases expect this text back. With "%s and %s" and only "one", a partly built "one and "
// in the output would be an error.
const std::wstring kUntouched = L"untouched";

class FormatPercentSTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatPercentSTest, SubstitutesOrFailsLeavingTheOutput) {
    std::wstring output = kUntouched;
    EXPECT_EQ(FormatPercentS(output, GetParam().format, GetParam().arguments), GetParam().result);
    EXPECT_EQ(output, GetParam().output);
}

// Scanning goes from left to right: in "%%%s" the first two signs give "%" and the rest takes "x",
// so the result is "%x". Inserted arguments are not scanned again, which is why "%%" as an
// argument stays doubled. "%d" uses up no argument, so "%d%s" still gives "x" to the %s.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatPercentSTest,
    ::testing::Values(
        FormatCase{"StartupErrorWithProductName",
                   L"%s encountered errors on startup.",
                   {L"Quelvo"},
                   S_OK,
                   L"Quelvo encountered errors on startup."},
        FormatCase{"DoubledPercentIsOnePercent", L"%%", {}, S_OK, L"%"},
        FormatCase{"PercentDPassesThrough", L"%d", {}, S_OK, L"%d"},
        FormatCase{"PercentDBesidePlaceholder", L"%d%s", {L"x"}, S_OK, L"%dx"},
        FormatCase{"CapitalSIsNoPlaceholder", L"%S", {L"x"}, S_OK, L"%S"},
        FormatCase{"TrailingPercentKept", L"100%", {}, S_OK, L"100%"},
        FormatCase{"LonePercentKept", L"%", {}, S_OK, L"%"},
        FormatCase{"DoubledPercentBeforeSIsLiteral", L"%%s", {L"x"}, S_OK, L"%s"},
        FormatCase{"PercentAfterDoubledPercentStartsPlaceholder", L"%%%s", {L"x"}, S_OK, L"%x"},
        FormatCase{"PlaceholdersInOrder", L"%s and %s", {L"one", L"two"}, S_OK, L"one and two"},
        FormatCase{"MorePlaceholdersThanArgumentsFails", L"%s and %s", {L"one"}, E_FAIL, kUntouched},
        FormatCase{"PlaceholderWithoutArgumentsFails", L"%s", {}, E_FAIL, kUntouched},
        FormatCase{"SurplusArgumentsIgnored", L"[%s]", {L"first", L"second"}, S_OK, L"[first]"},
        FormatCase{"ArgumentsAreNotFormatsThemselves", L"%s-%s", {L"%s", L"%%"}, S_OK, L"%s-%%"},
        FormatCase{"NoPercentIsCopied", L"Search or call", {L"unused"}, S_OK, L"Search or call"},
        FormatCase{"EmptyFormat", L"", {}, S_OK, L""},
        FormatCase{
            "EscapedUrlPassesThrough", L"%26Refresh configuration", {}, S_OK, L"%26Refresh configuration"}),
    [](const ::testing::TestParamInfo<FormatCase>& param) { return std::string(param.param.name); });

}  // namespace
