#pragma once
// The hub window as the window that hosts the sign-in screens.

class IHubWindowView {
public:
    virtual ~IHubWindowView() = default;
};
