#pragma once
// The flashing of the hub window's task-bar button.

class ITaskBarIcon {
public:
    virtual ~ITaskBarIcon() = default;
    // Starts or stops the flashing; whether the desktop did it.
    virtual bool setFlashingState(bool flash) = 0;
};
