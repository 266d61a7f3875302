// Feeds arbitrary bytes to "UpdateSizeCmd" as another plug-in's text properties: the
// first three lines are the area type, the width and the height, the first byte also
// picks a DPI. Each number is read as the command reads it, the area's size goes into
// the hub window's sizes, and the minimum that the window then asks for is computed at
// that DPI, with the size the window would get. Beyond crashes and sanitizer reports
// (a signed overflow among them) it checks that every number stays within 16 signed
// bits and that the window never gets smaller than its minimum.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzzinput.h"
#include "hubscreen/areasizeupdate.h"
#include "hubwindow/trackingsizes.h"
#include "plekcoreutils/stringutils.h"

namespace {

constexpr int kDpis[] = {96, 120, 144, 192, 288, 480};
constexpr FrameMetrics kFrame{8, 8, 31};

std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

int Argument(std::string_view line) {
    const std::wstring wide = PlekCoreUtils::toWideString(std::string(line));
    const int value = SizeArgument(wide.c_str());
    fuzzinput::Check(value >= kSmallestSizeArgument && value <= kLargestSizeArgument,
                     "a number stays within 16 signed bits");
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzzinput::Text(data, size);
    const int dpi = size > 0 ? kDpis[data[0] % std::size(kDpis)] : 96;
    const int areaType = Argument(NextLine(text));
    const SIZE area{Argument(NextLine(text)), Argument(NextLine(text))};
    HubLayoutSizes sizes;
    sizes.oneWindowMode = true;
    sizes.layoutMinimum = HubWindowSizes::HubMinimumOneWindow;
    (areaType == 0 ? sizes.mainArea : sizes.sideArea) = area;
    const SIZE minimum{MinTrackWidth(sizes, dpi, kFrame), MinTrackHeight(sizes, dpi, kFrame)};
    const SIZE last{static_cast<LONG>(size), static_cast<LONG>(size / 2)};
    for (const bool resizedByUser : {false, true}) {
        const auto resize = ResizeForMinimum(minimum, last, resizedByUser);
        fuzzinput::Check(!resize || !resize->clearsResizedByUser ||
                             (resize->size.cx >= minimum.cx && resize->size.cy >= minimum.cy),
                         "a window grown for its minimum is no smaller than it");
    }
    return 0;
}
