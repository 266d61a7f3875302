/*
 * Splits a broadcast text at its commas and turns it into a notice, or into nothing when its shape
 * is wrong.
 */
#include "hubscreen/dock/fullscreenbroadcast.h"

#include <vector>

#include "common/leadinginteger.h"
#include "plekcoreutils/stringutils.h"

namespace {

constexpr std::wstring_view kTag = L"occupyFullScreen";
constexpr std::size_t kFields = 7;

}  // namespace

std::optional<FullScreenNotice> ParseFullScreenBroadcast(std::wstring_view text) {
    const std::vector<std::wstring> fields = PlekCoreUtils::split(text, L",");
    // The count is tested first, so every index used below exists; a window id containing a comma
    // would add a field and be refused.
    if (fields.size() != kFields || fields[0] != kTag) {
        return std::nullopt;
    }
    if (fields[2] != L"true" && fields[2] != L"false") {
        return std::nullopt;
    }
    return FullScreenNotice{fields[1], fields[2] == L"true",
                            RECT{LeadingInteger(fields[3]), LeadingInteger(fields[4]),
                                 LeadingInteger(fields[5]), LeadingInteger(fields[6])}};
}
