/*
 * Checks the filter that decides whether a forgot-password address may be opened, and the builder
 * of the default address. ForgotPasswordUrlRefusal answers with a reason text, empty when the
 * address passes, so the table compares the reason and not just a yes or no. The second test feeds
 * the builder's result to the same filter, which ties the two functions together.
 */
#include "signin/password/forgotpasswordurl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the shell may open: an https address that libcurl's parser takes, with a host and
// a port in range, of a bounded length, and nothing in it that hides or reorders text.
TEST(ForgotPasswordUrlTest, OnlyACleanHttpsAddressWithAHostIsOpened) {
    struct Case {
        const char* name;
        std::wstring url;
        std::wstring refusal;  // empty: opened
    };
    const std::wstring characters =
        L"the address holds a blank, a backslash, a control or format character, or an invalid character";
    const std::wstring hostOrUser = L"the address has no host, or names a user";
    const std::wstring port = L"the address names a port outside 1-65535";
    // The prefix is 25 characters long, so with a limit of 2048 the filling is 2023 letters and
    // the address is exactly at the limit; the next case adds one letter and must be refused.
    const std::wstring longest =
        L"https://help.example.org/" + std::wstring(MaxForgotPasswordUrlLength - 25, L'a');
    // The expected reason also fixes which check wins when several could refuse: the byte order
    // mark before https counts as a bad character, not as a wrong scheme. The last two characters
    // are made with casts because a string literal can't name a surrogate or a value above 10FFFF,
    // and 0x110000 survives the cast only where wchar_t is wider than 16 bits.
    const std::vector<Case> cases = {
        {"plain", L"https://help.example.org/reset?x=1#top", L""},
        {"port in range", L"https://help.example.org:8443/reset", L""},
        {"highest port", L"https://help.example.org:65535/", L""},
        {"address literal", L"https://[::1]:8443/", L""},
        {"non-ASCII path", L"https://help.example.org/r\u00E9initialiser", L""},
        {"the longest", longest, L""},
        {"one character longer", longest + L"a", L"the address is longer than 2048 characters"},
        {"100 KB", L"https://help.example.org/" + std::wstring(100 * 1024, L'a'),
         L"the address is longer than 2048 characters"},
        {"empty", L"", L"there is no address"},
        {"only a port", L"https://:443/reset", hostOrUser},
        {"no authority", L"https:///reset", hostOrUser},
        {"a user", L"https://mallory@help.example.org/", hostOrUser},
        {"port over 65535", L"https://help.example.org:99999999/", port},
        {"port 65536", L"https://help.example.org:65536/", port},
        {"port 0", L"https://help.example.org:0/", port},
        {"not https", L"http://help.example.org/", L"the address is not an https address"},
        {"underscore in the host", L"https://help_desk.example.org/", L"the address has no valid host"},
        {"blank", L"https://help.example.org/a b", characters},
        {"backslash", L"https://help.example.org\\@evil.example/", characters},
        {"C0 control", L"https://help.example.org/\u0001", characters},
        {"DEL", L"https://help.example.org/\u007F", characters},
        {"C1 next line", L"https://help.example.org/\u0085x", characters},
        {"right-to-left override", L"https://help.example.org/\u202Egpj.exe", characters},
        {"right-to-left mark", L"https://help.example.org/\u200F", characters},
        {"first strong isolate", L"https://help.example.org/\u2068", characters},
        {"zero-width space", L"https://help\u200B.example.org/", characters},
        {"byte order mark", L"\uFEFFhttps://help.example.org/", characters},
        {"soft hyphen", L"https://help.example.org/\u00AD", characters},
        {"tag character", L"https://help.example.org/\U000E0041", characters},
        {"lone surrogate", std::wstring(L"https://help.example.org/") + static_cast<wchar_t>(0xD800),
         characters},
        {"beyond Unicode", std::wstring(L"https://help.example.org/") + static_cast<wchar_t>(0x110000),
         characters},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForgotPasswordUrlRefusal(c.url), c.refusal) << c.name;
    }
}

// The addresses the screen builds for the cloud service's authenticator always pass.
TEST(ForgotPasswordUrlTest, TheBuiltDefaultAddressIsOpened) {
    // The user name brings a blank, a right-to-left override and an at sign. The first two are
    // refused when they stand unencoded, so passing shows that the builder doesn't copy them raw.
    const std::wstring url = BuildForgotPasswordUrl(1201, L"", L"J\u00FCrgen \u202E@x", L"de-DE");
    EXPECT_EQ(ForgotPasswordUrlRefusal(url), L"") << url;
}

}  // namespace
