#pragma once
// The base of the hub screen's four commands: registered by name, always enabled, each
// holding the view it acts on (not owned: the view removes the commands by name when its
// window goes, before the view itself goes).

#include <string>

#include "hubscreen/hubscreenview.h"
#include "pluginutils/command.h"

class CHubScreenView::ViewCommand : public pluginutils::Command {
public:
    bool isEnabled() const override { return true; }
    std::string getName() const override { return m_name; }

protected:
    ViewCommand(CHubScreenView& view, const char* name) : m_view(&view), m_name(name) {}
    CHubScreenView& View() const { return *m_view; }

private:
    CHubScreenView* m_view;
    const char* m_name;
};
