#pragma once
// The background of the user's own video once the telephony service is connected: blur
// when the blur is allowed ("EnableBlurVideoBackground" unset or "true" in any case), the
// user chose it ("BlurVideoBackgroundValue" "true" in any case) and the client does not
// run in a virtual desktop environment; otherwise off.

#include <optional>
#include <string>

#include "qarn/telephonyservice.h"

struct VideoBackgroundSettings {
    std::optional<std::wstring> enableBlur;  // "EnableBlurVideoBackground"; none when unset
    std::wstring blurValue;                  // "BlurVideoBackgroundValue"
    bool virtualEnvironment = false;
};

QarnUnified::TelephonyService::VideoBackgroundMode VideoBackgroundMode(
    const VideoBackgroundSettings& settings);
