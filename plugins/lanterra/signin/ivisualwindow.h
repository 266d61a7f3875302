#pragma once
// The parent handed to the sign-in screens and prompts: always a VexaWindowHandle.

class IVisualWindow {
public:
    virtual ~IVisualWindow() = default;
};
