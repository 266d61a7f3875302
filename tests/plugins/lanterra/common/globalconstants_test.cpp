/*
 * Checks how an incoming event name is compared with the known names, and that the taskbar message
 * is the one Windows registers under its name.
 */
#include "common/globalconstants.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "win32/window.h"

namespace {

TEST(LocalEventNames, MatchCharacterByCharacter) {
    struct Case {
        std::wstring_view incoming;
        // A reference, so the table compares against the shared constants themselves and not
        // copies.
        const com::Bstr& event;
        bool matches;
    };
    const Case cases[] = {
        {L"onResetQuelvoRequestedEvent", LocalEventNames::onResetQuelvoRequestedEvent, true},
        {L"OnResetQuelvoRequestedEvent", LocalEventNames::onResetQuelvoRequestedEvent, false},
        {L"OnPowerDownEvent", LocalEventNames::OnPowerDownEvent, true},
        {L"onPowerDownEvent", LocalEventNames::OnPowerDownEvent, false},
        {L"shutDownEventNam", LocalEventNames::shutDownEventName, false},
        {L"shutDownEventName ", LocalEventNames::shutDownEventName, false},
        {L"", LocalEventNames::shutDownEventName, false},
        // Up to the first zero, whatever the length prefix says.
        {std::wstring_view(L"shutDownEventName\0tail", 22), LocalEventNames::shutDownEventName, true},
        {std::wstring_view(L"shutDown\0EventName", 18), LocalEventNames::shutDownEventName, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.incoming)));
        // Built from the view with its length, so embedded zeros are kept: 17 letters, a zero and
        // "tail" make 22 characters, of which the first 17 decide the match.
        com::Bstr name(c.incoming);
        EXPECT_EQ(LocalEventNames::Matches(name.Get(), c.event), c.matches);
    }
    // A null name is accepted and matches nothing.
    EXPECT_FALSE(LocalEventNames::Matches(nullptr, LocalEventNames::shutDownEventName));
}

TEST(GlobalConstants, TaskbarButtonCreatedIsARegisteredMessage) {
    const UINT message = TaskbarButtonCreatedMessage();
    // Registered messages start at 0xC000, and registering the same text again yields the same
    // number; a failed registration would give zero.
    EXPECT_GE(message, 0xC000u);
    EXPECT_EQ(message, RegisterWindowMessageW(L"TaskbarButtonCreated"));
}

}  // namespace
