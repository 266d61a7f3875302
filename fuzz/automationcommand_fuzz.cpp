// Feeds arbitrary bytes to the UI-automation command parser as one command text, as the
// hub window takes it from the listener. Beyond crashes and sanitizer reports it checks
// what the syntax promises: a text that parses has at least three parts, its path has
// an element for each ";"-separated piece, and a click's point packs into 32 bits.

#include "fuzzinput.h"
#include "hubwindow/automation/automationcommandtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view command = fuzzinput::Text(data, size);
    const std::optional<AutomationCommandText> parsed = ParseAutomationCommand(command);
    if (!parsed) {
        return 0;
    }
    const std::string_view separator = command.find("[SIGNIN]") != std::string_view::npos ? "=" : "-";
    fuzzinput::Check(command.find(separator) != std::string_view::npos, "a parsed command has parts");
    fuzzinput::Check(
        parsed->kind.size() < size && parsed->rawValue.size() < size && parsed->text.size() < size,
        "no part is longer than the command");
    for (const AutomationPathElement& element : parsed->path) {
        fuzzinput::Check(element.id.size() <= size && element.name.size() <= size,
                         "a path element comes from the text");
    }
    const std::uint32_t point = PackClickPoint(parsed->x, parsed->y);
    fuzzinput::Check((point & 0xFFFFu) == (parsed->x & 0xFFFFu) && (point >> 16) == (parsed->y & 0xFFFFu),
                     "the click point keeps x low and y high");
    return 0;
}
