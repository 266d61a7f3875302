/*
 * Sorts the configured text into off, watch or rejected; the test for a number comes first, so
 * that the later ones can rely on the value.
 */
#include "hubwindow/automaticlogoutsetting.h"

#include "plekcoreutils/stringutils.h"

namespace {

constexpr std::uint32_t kMillisecondsPerMinute = 60000;

}  // namespace

AutomaticLogoutSetting ReadAutomaticLogoutSetting(bool defined, std::wstring_view text) {
    if (!defined || text.empty()) {
        return {};
    }
    // A text that is a number reads the same whatever default is given.
    const int minutes = PlekCoreUtils::toInt(text, 0);
    // "abc" gives 0 and then 1, so it is rejected, while "0" gives 0 twice and means off.
    if (minutes != PlekCoreUtils::toInt(text, 1)) {
        return {AutomaticLogoutSetting::Rejected, 0};
    }
    if (minutes == 0) {
        return {};
    }
    if (minutes < 1 || minutes > kLongestAutomaticLogoutMinutes) {
        return {AutomaticLogoutSetting::Rejected, 0};
    }
    // The largest result, 479 * 60000 = 28740000, fits easily into 32 bits.
    return {AutomaticLogoutSetting::Watch, static_cast<std::uint32_t>(minutes) * kMillisecondsPerMinute};
}
