// Feeds arbitrary bytes to the hub window's reading of a relayed command line: the window
// state its switches ask for and whether it brings the window back. Beyond crashes and
// sanitizer reports it checks that a state comes only from a switch the command line
// holds (or from an empty command line) and that an empty one never brings the window.

#include "fuzzinput.h"
#include "hubwindow/commandlinewindowstate.h"
#include "quelvoutils/commandlinehelper.h"

using pluginutils::IZizurWindowInfo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view commandLine = fuzzinput::Text(data, size);
    const auto state = CommandLineWindowState(commandLine);
    const auto holds = [&](std::string_view name) {
        return quelvoutils::CommandLineHelper::extractParameter(commandLine, name) != -1;
    };
    if (state == IZizurWindowInfo::CLOSED) {
        fuzzinput::Check(holds("/closed"), "CLOSED comes from \"/closed\"");
    } else if (state == IZizurWindowInfo::MINIMIZED) {
        fuzzinput::Check(holds("/min") && !holds("/closed"), "MINIMIZED comes from \"/min\" alone");
    } else if (state == IZizurWindowInfo::RESTORED) {
        fuzzinput::Check(commandLine.empty() || (holds("/restored") && !holds("/closed") && !holds("/min")),
                         "RESTORED comes from \"/restored\" alone or an empty command line");
    } else {
        fuzzinput::Check(!state, "only the three states are asked for");
    }
    for (const bool oneWindow : {false, true}) {
        const bool requested = CommandLineRequestsWindow(commandLine, oneWindow);
        fuzzinput::Check(!commandLine.empty() || !requested, "an empty command line brings nothing back");
    }
    return 0;
}
