#pragma once
// What draws the badge on the hub window's task-bar button (the plug-in object): the
// hub window tells it when the shell has made the button, so that a badge set before
// the button existed, or lost with the button the shell made again, shows at once.

class ITaskbarBadgeOwner {
public:
    virtual ~ITaskbarBadgeOwner() = default;
    // The shell made the button (again) and it is registered; it shows no badge yet.
    virtual void OnTaskbarButtonCreated() = 0;
};
