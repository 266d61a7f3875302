#pragma once
// The sign-in state that the hub window shows in the notification icon's tool tip.

#include <cstdint>

enum HubSignInState : std::int32_t {
    WaitingForNetwork = 0,
    SignedOut = 1,
    Connecting = 2,
    SignedIn = 3,
};
