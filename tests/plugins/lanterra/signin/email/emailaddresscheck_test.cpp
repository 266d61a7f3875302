/*
 * Checks how an entered e-mail address is accepted, and that the log text for a refused one gives
 * its length and whether it holds '@' but not the entry.
 */
#include "signin/email/emailaddresscheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EmailAddressCheckTest, OnlyOneInnerAtSignIsAccepted) {
    struct Case {
        const wchar_t* text;
        bool accepted;
    };
    // The rule is one '@' with at least one character on each side and nothing more: L" @ " passes
    // with a space on either side, L"a@@b" fails on its second '@'.
    const Case cases[] = {
        {L"@", false},  {L"@a", false},   {L"a@", false},           {L"a@b@c", false},
        {L"", false},   {L"ab", false},   {L"a b@c", true},         {L"user@example.com", true},
        {L" @ ", true}, {L"a@@b", false}, {L"\u00e9@\u00e8", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAcceptedEmailAddress(c.text), c.accepted) << std::wstring(c.text).size();
    }
}

TEST(EmailAddressCheckTest, TheLogTextNeverHoldsTheEntry) {
    EXPECT_EQ(RefusedEmailAddressLogText(L"hunter2"),
              "Invalid email address entered: 7 characters, without '@'");
    EXPECT_EQ(RefusedEmailAddressLogText(L"pw@"), "Invalid email address entered: 3 characters, with '@'");
    EXPECT_EQ(RefusedEmailAddressLogText(L"").find("hunter"), std::string::npos);
}

}  // namespace
