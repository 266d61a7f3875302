/*
 * Makes the screens and remembers them by weak reference, so the list does not keep a screen
 * alive.
 */
#include "scriptedscreenfactory.h"

std::shared_ptr<ISpinnerScreenController> ScriptedScreenFactory::CreateSpinnerScreen(const ScreenInputs&) {
    return Make("spinner");
}

std::shared_ptr<INetworkScreenController> ScriptedScreenFactory::CreateNetworkScreen(const ScreenInputs&) {
    return Make("network");
}

std::shared_ptr<ScriptedScreen> ScriptedScreenFactory::Make(std::string name) {
    auto screen = std::make_shared<ScriptedScreen>(std::move(name));
    m_screens.push_back(screen);
    return screen;
}

std::string ScriptedScreenFactory::DescribeShown() const {
    // Screens already destroyed are passed over. The search goes in order of creation, so of two
    // shown screens the older is described.
    for (const std::weak_ptr<ScriptedScreen>& entry : m_screens) {
        if (const auto screen = entry.lock(); screen && screen->IsShown()) {
            return screen->Describe();
        }
    }
    return "none";
}
