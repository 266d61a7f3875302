/*
 * Turns a numeric status into the listener's result by the first test that matches. The web-view
 * mapping settles its own cases first and leaves the rest to the general one.
 */
#include "browser/navigationresult.h"

#include <cstdint>

namespace {

// The cast makes this a negative number, so statuses are narrowed to the same type before they are
// compared with it.
constexpr std::int32_t kInvalidCertificate = static_cast<std::int32_t>(0x800C0019);
constexpr std::int32_t kCertificateStatus = 7;
constexpr std::int32_t kFirstWebError = 1;
constexpr std::int32_t kLastWebError = 18;
constexpr std::int32_t kCertificateWebError = 5;
constexpr std::wstring_view kOfflineNewTabPage = L"chrome-search://local-ntp/local-ntp.html";

}  // namespace

QarnUnified::NavigationResultEnum::NavigationResult NavigationResultForStatus(long status) {
    using namespace QarnUnified::NavigationResultEnum;
    const auto code = static_cast<std::int32_t>(status);
    if (code == 200 || code == 0) {
        return SUCCESS;
    }
    if (code >= 400 && code <= 499) {
        return CLIENT_ERROR;
    }
    if (code >= 500 && code <= 599) {
        return SERVER_ERROR;
    }
    if (code == kInvalidCertificate || code == kCertificateStatus) {
        return CERTIFICATE_ERROR;
    }
    return OTHER_ERROR;
}

QarnUnified::NavigationResultEnum::NavigationResult WebViewNavigationResult(std::wstring_view url,
                                                                            long status,
                                                                            long previousStatus) {
    using namespace QarnUnified::NavigationResultEnum;
    // The offline page's own status is ignored here: a previous status of 5 gives
    // CERTIFICATE_ERROR, a previous 0 gives OTHER_ERROR.
    if (url == kOfflineNewTabPage) {
        return static_cast<std::int32_t>(previousStatus) == kCertificateWebError ? CERTIFICATE_ERROR
                                                                                 : OTHER_ERROR;
    }
    const auto code = static_cast<std::int32_t>(status);
    if (code == 200 || code == 0) {
        return SUCCESS;
    }
    // Must come before the general mapping, because 7 lies in both: here it gives ENGINE_ERROR,
    // while NavigationResultForStatus(7) gives CERTIFICATE_ERROR. A 404 passes this test by and
    // becomes CLIENT_ERROR below.
    if (code >= kFirstWebError && code <= kLastWebError) {
        return ENGINE_ERROR;
    }
    return NavigationResultForStatus(status);
}
