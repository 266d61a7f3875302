// Feeds arbitrary text to the docked window's readers of outside text: another plug-in's
// full-screen broadcast, the configured hot key and the older manual position. Beyond
// crashes and sanitizer reports (a signed overflow among them) it checks that a notice
// comes only from a text that starts with the tag, the window id as one field and the
// state, that the hot key is always a key (0x01 to 0xFE), and that the manual position's
// rectangle keeps the window's size.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzzinput.h"
#include "hubscreen/dock/dockhotkey.h"
#include "hubscreen/dock/dockplacement.h"
#include "hubscreen/dock/fullscreenbroadcast.h"

namespace {

constexpr RECT kPrimaryWork{0, 0, 1920, 1040};
constexpr SIZE kClient{400, 68};

void CheckBroadcast(const std::wstring& text) {
    const std::optional<FullScreenNotice> notice = ParseFullScreenBroadcast(text);
    if (!notice) {
        return;
    }
    const std::wstring start =
        L"occupyFullScreen," + notice->windowId + (notice->occupied ? L",true," : L",false,");
    fuzzinput::Check(text.rfind(start, 0) == 0, "a notice starts with its tag, the window id and the state");
    fuzzinput::Check(notice->windowId.find(L',') == std::wstring::npos, "the window id is one field");
}

void CheckManualPosition(const std::wstring& text) {
    const std::optional<RECT> rect = ManualPositionRect(text, kPrimaryWork, kClient);
    fuzzinput::Check(rect.has_value() == !text.empty(), "only the empty text gives no position");
    if (rect) {
        fuzzinput::Check(static_cast<std::int64_t>(rect->right) - rect->left == kClient.cx &&
                             rect->bottom - rect->top == kClient.cy,
                         "the rectangle keeps the window's size");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text = fuzzinput::Wide(data, size);
    CheckBroadcast(text);
    const UINT key = DockHotKeyFromText(text);
    fuzzinput::Check(key >= 0x01 && key <= 0xFE, "the hot key is a key");
    CheckManualPosition(text);
    return 0;
}
