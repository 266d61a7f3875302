// The look of the sign-in screen over the framework's state, and the state's log text.

#include <gtest/gtest.h>

#include "lifecycle/lifecyclestatename.h"
#include "lifecycle/screenlook.h"

namespace {

TEST(ScreenLookTest, BusyWhileWorkingReadyWhenIdleOrInTheHubViewUnchangedOtherwise) {
    struct Case {
        int state;
        ScreenLook signIn;  // while a sign-in screen shows
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, ScreenLook::Ready, L"SIGNEDOUT(0)"},     {1, ScreenLook::Busy, L"SIGNINGOUT(1)"},
        {2, ScreenLook::Ready, L"SIGNEDIN(2)"},      {3, ScreenLook::Busy, L"SIGNINGIN(3)"},
        {4, ScreenLook::Busy, L"DISCOVERING(4)"},    {5, ScreenLook::Ready, L"BROWSER_DISPLAYED(5)"},
        {6, ScreenLook::Unchanged, L"RESETTING(6)"}, {7, ScreenLook::Unchanged, L"Unknown(7)"},
        {-1, ScreenLook::Unchanged, L"Unknown(-1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(ScreenLookFor(false, c.state), c.signIn);
        EXPECT_EQ(ScreenLookFor(true, c.state), ScreenLook::Ready);
        EXPECT_EQ(LifeCycleStateToString(c.state), c.text);
    }
}

}  // namespace
