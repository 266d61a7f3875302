#pragma once
// The result that the framework's listener gets for a page's status.

#include "qarn/ssobrowserlistener.h"

// The Internet-Explorer-based engine's statuses, in this order: 0 and 200 success,
// 400-499 a client error, 500-599 a server error, INET_E_INVALID_CERTIFICATE
// (0x800C0019) and 7 a certificate error, anything else (negative statuses and 600 and
// above too) another failure. Statuses compare as signed 32-bit numbers.
QarnUnified::NavigationResultEnum::NavigationResult NavigationResultForStatus(long status);
