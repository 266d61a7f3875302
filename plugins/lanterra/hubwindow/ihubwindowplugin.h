#pragma once
// The plug-in object as the hub window reaches it: the switch to the hub view after
// sign-in, the docked window, the message-box broker and the task-bar badge. CLanterra implements it and
// hands itself to the window, which does not own it.

#include <memory>

class IBambi;

class IHubWindowPlugin {
public:
    virtual ~IHubWindowPlugin() = default;

    // The switch to the hub view, posted by the hub window after sign-in.
    virtual void switchPluginToHubView() = 0;
    // Shows the docked window at its position, when it exists.
    virtual void DisplayDockedWindow() = 0;
    // The message-box broker, whose answers come back through the plug-in object; empty
    // before start-up made it.
    virtual std::shared_ptr<IBambi> MessageBoxBroker() const = 0;
    // The shell made the hub window's task-bar button (again) and it is registered; it
    // shows no badge yet, so the plug-in object draws the badge it would show.
    virtual void OnTaskbarButtonCreated() = 0;
};
