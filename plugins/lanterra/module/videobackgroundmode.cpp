/*
 * Reduces the settings to one of two modes, checking permission first and the user's choice
 * second.
 */
#include "module/videobackgroundmode.h"

#include "quelvoutils/stringutils.h"

QarnUnified::TelephonyService::VideoBackgroundMode VideoBackgroundMode(
    const VideoBackgroundSettings& settings) {
    // An unset optional counts as allowed and is never dereferenced; "TRUE" allows, while "1" or
    // an empty text forbids.
    const bool allowed =
        !settings.enableBlur || quelvoutils::caseInsensitiveStringEquals(*settings.enableBlur, L"true");
    const bool blur = allowed && !settings.virtualEnvironment &&
                      quelvoutils::caseInsensitiveStringEquals(settings.blurValue, L"true");
    return blur ? QarnUnified::TelephonyService::BLUR_PERFORMANCE_STRONGEST
                : QarnUnified::TelephonyService::VIDEO_BACKGROUND_OFF;
}
