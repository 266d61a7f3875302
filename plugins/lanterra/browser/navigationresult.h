#pragma once
// The result that the framework's listener gets for a page's status.

#include <string_view>

#include "qarn/ssobrowserlistener.h"

// The Internet-Explorer-based engine's statuses, in this order: 0 and 200 success,
// 400-499 a client error, 500-599 a server error, INET_E_INVALID_CERTIFICATE
// (0x800C0019) and 7 a certificate error, anything else (negative statuses and 600 and
// above too) another failure. Statuses compare as signed 32-bit numbers.
QarnUnified::NavigationResultEnum::NavigationResult NavigationResultForStatus(long status);

// The web-view engine's statuses: its offline new-tab page
// ("chrome-search://local-ntp/local-ntp.html") is a certificate error right after a
// navigation that ended with status 5, else another failure; otherwise 0 and 200
// success, the runtime's web-error statuses 1-18 an engine error, and the rest as above.
QarnUnified::NavigationResultEnum::NavigationResult WebViewNavigationResult(std::wstring_view url,
                                                                            long status, long previousStatus);
