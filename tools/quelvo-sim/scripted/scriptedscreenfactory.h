#pragma once
// The screens of the build for simulation: the progress and network-wait screens, as
// ScriptedScreen; the others are the library's (none yet). It keeps the screens it made, so that the
// simulated client can see which one is shown.

#include <memory>
#include <string>
#include <vector>

#include "lifecycle/lifecyclescreenfactory.h"
#include "scriptedscreen.h"

class ScriptedScreenFactory final : public LifecycleScreenFactory {
public:
    std::shared_ptr<ISpinnerScreenController> CreateSpinnerScreen(const ScreenInputs&) override;
    std::shared_ptr<INetworkScreenController> CreateNetworkScreen(const ScreenInputs&) override;

    // The screen shown now, described; "none" while none is.
    std::string DescribeShown() const;

private:
    std::shared_ptr<ScriptedScreen> Make(std::string name);

    std::vector<std::weak_ptr<ScriptedScreen>> m_screens;
};
