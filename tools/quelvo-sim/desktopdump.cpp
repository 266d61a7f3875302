#include "desktopdump.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "plekcoreutils/stringutils.h"
#include "win32/sim.h"

namespace {

constexpr std::size_t kLastLines = 20;

std::string HandleText(const void* handle) {
    if (handle == nullptr) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx",
                  static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)));
    return text;
}

std::string Utf8(std::wstring_view text) { return PlekCoreUtils::toString(text); }

nlohmann::ordered_json Windows() {
    nlohmann::ordered_json windows = nlohmann::ordered_json::array();
    for (const win32::sim::WindowSnapshot& window : win32::sim::windows()) {
        windows.push_back({
            {"handle", HandleText(window.handle)},
            {"class", Utf8(window.className)},
            {"text", Utf8(window.text)},
            {"visible", window.visible},
            {"enabled", window.enabled},
            {"rect", {window.rect.left, window.rect.top, window.rect.right, window.rect.bottom}},
            {"parent", HandleText(window.parent)},
        });
    }
    return windows;
}

nlohmann::ordered_json MessageBoxes(const host::sim::SimHost& host) {
    nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
    for (const host::sim::MessageBox& box : host.messageBoxes()) {
        if (!box.open) {
            continue;
        }
        boxes.push_back({
            {"id", box.boxId},
            {"title", Utf8(box.descriptor.title.View())},
            {"heading", Utf8(box.descriptor.heading.View())},
            {"message", Utf8(box.descriptor.message.View())},
        });
    }
    return boxes;
}

template <class Container, class Convert>
nlohmann::ordered_json LastOf(const Container& items, Convert convert) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    const std::size_t first = items.size() > kLastLines ? items.size() - kLastLines : 0;
    for (std::size_t i = first; i < items.size(); ++i) {
        lines.push_back(convert(items[i]));
    }
    return lines;
}

nlohmann::ordered_json Configuration(const QarnUnified::sim::SimServiceFactory& framework) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : framework.config()->values()) {
        values[Utf8(key)] = Utf8(value);
    }
    return values;
}

}  // namespace

nlohmann::ordered_json DumpDesktop(const DesktopState& state) {
    const host::sim::SimHost& host = *state.host;
    return {
        {"plugin", {{"loaded", state.pluginLoaded}}},
        {"windows", Windows()},
        {"notificationIcon", nullptr},
        {"taskbarButton", nullptr},
        {"hotKeys", nlohmann::ordered_json::array()},
        {"hostEvents", LastOf(host.firedEvents(), [](const std::wstring& name) { return Utf8(name); })},
        {"hostCommands", nlohmann::ordered_json::array()},
        {"hostCalls", LastOf(host.calls(), [](const host::sim::HostCall& call) { return call.text(); })},
        {"messageBoxes", MessageBoxes(host)},
        {"log", LastOf(host.logLines(), [](const host::sim::LogLine& line) { return line.readable(); })},
        {"configuration", Configuration(*state.framework)},
    };
}
