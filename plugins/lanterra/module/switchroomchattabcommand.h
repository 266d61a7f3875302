#pragma once
// "SwitchRoomChatTabCommand": another plug-in shows its room-chat tab (the argument
// "RoomChatTabShow" is given, whatever its text) or stops showing it.

#include <functional>
#include <memory>
#include <string>

#include "pluginutils/command.h"

class SwitchRoomChatTabCommand final : public pluginutils::Command {
public:
    // `onSwitch` may be empty.
    explicit SwitchRoomChatTabCommand(std::function<void(bool)> onSwitch) : m_onSwitch(std::move(onSwitch)) {}

    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    bool isEnabled() const override { return true; }
    std::string getName() const override;

private:
    std::function<void(bool)> m_onSwitch;
};
