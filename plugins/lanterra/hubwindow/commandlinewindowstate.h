#pragma once
// What a command line relayed to the running client asks of the hub window: the window
// state its switches set, and whether it brings the window back.

#include <optional>
#include <string_view>

#include "pluginutils/izizurwindowinfo.h"

// The state of the first switch present, looked for in the order "/closed" (CLOSED),
// "/min" (MINIMIZED), "/restored" (RESTORED); RESTORED for an empty command line; none
// otherwise.
std::optional<pluginutils::IZizurWindowInfo::WindowState> CommandLineWindowState(
    std::string_view commandLine);

// Whether the command line brings the window back in its last state. A task ("--task")
// does unless it names a presence ("available", "away", "donotdisturb", written in lower
// case); any other non-empty command line does, except, in the classic mode, one that
// opens a URI ("-URI" or "-uri").
bool CommandLineRequestsWindow(std::string_view commandLine, bool oneWindowMode);
