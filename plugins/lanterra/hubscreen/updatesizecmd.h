#pragma once
// "UpdateSizeCmd": another plug-in reports the size an area of the wide layout wants (the
// text properties "area_type", "logical_width" and "logical_height"), and the hub window
// grows when its minimum size rises above the window's size. Registered by the plug-in
// object in the wide layout; it holds the hub window (not owned), which removes the
// command by name when its window is destroyed.

#include <memory>
#include <string>

#include "hubscreen/ihubwindowsizing.h"
#include "pluginutils/command.h"

class UpdateSizeCmd final : public pluginutils::Command {
public:
    explicit UpdateSizeCmd(IHubWindowSizing& hubWindow) : m_hubWindow(&hubWindow) {}

    // Area type 0 is the main area, 1 the side area (a width of 0 there only stores the
    // size), any other type stores nothing; the window then follows its minimum.
    void execute(std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    bool isEnabled() const override { return true; }
    std::string getName() const override;

    // The number of a text property, within 16 signed bits; 0 when it is missing.
    static int GetIntArgument(const QuelvoSelectionContextStruct* context, const wchar_t* name);

private:
    IHubWindowSizing* m_hubWindow;
};
