// Feeds arbitrary bytes to the commands that read a selection context's text arguments,
// with the context built from "KEY=VALUE" lines as the simulated client's `command`
// builds it (the key before the first "=", the value after it, as UTF-8). Beyond crashes
// and sanitizer reports it checks that the plug-in reads back the last value of each key
// and that the room-chat command shows its tab exactly when "RoomChatTabShow" is given.

#include <map>
#include <memory>
#include <string>

#include "common/globalconstants.h"
#include "common/quelvoselectioncontextstruct.h"
#include "fuzzinput.h"
#include "host/sim.h"
#include "module/logoutcommand.h"
#include "module/switchroomchattabcommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::sim::SimHost* const host = new host::sim::SimHost();
    auto context = std::make_shared<QuelvoSelectionContextStruct>();
    std::map<std::wstring, std::wstring> expected;
    std::string_view text = fuzzinput::Text(data, size);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            continue;
        }
        // A text argument is a BSTR made from a C text: it ends at the first zero.
        const std::wstring key = PlekCoreUtils::toWideString(line.substr(0, equals)).c_str();
        const std::wstring value = PlekCoreUtils::toWideString(line.substr(equals + 1)).c_str();
        context->SetProperty(key.c_str(), value.c_str());
        expected[key] = value;
    }
    for (const auto& [key, value] : expected) {
        const com::Bstr* found = context->FindProperty(key.c_str());
        fuzzinput::Check(found != nullptr && std::wstring(found->View()) == value, "the last value of a key");
    }
    bool shown = false;
    SwitchRoomChatTabCommand([&shown](bool show) { shown = show; }).execute(context);
    const com::Bstr* argument = context->FindProperty(CommandArguments::RoomChatTabShow);
    fuzzinput::Check(shown == (argument != nullptr && !argument->IsNull()),
                     "the tab shows when its argument is given");
    LogoutCommand(host, nullptr).execute(context);
    host->clearJournal();
    return 0;
}
