// The background of the user's own video from the two settings and the environment.

#include "module/videobackgroundmode.h"

#include <gtest/gtest.h>

namespace {

using Mode = QarnUnified::TelephonyService::VideoBackgroundMode;
constexpr Mode kBlur = QarnUnified::TelephonyService::BLUR_PERFORMANCE_STRONGEST;
constexpr Mode kOff = QarnUnified::TelephonyService::VIDEO_BACKGROUND_OFF;

TEST(VideoBackgroundModeTest, BlurNeedsTheChoiceAnAllowanceAndARealDesktop) {
    struct Case {
        std::optional<std::wstring> enable;
        std::wstring value;
        bool virtualEnvironment;
        Mode mode;
    };
    const Case cases[] = {
        {std::nullopt, L"TRUE", false, kBlur},  // unset counts as allowed
        {std::nullopt, L"true", false, kBlur}, {L"True", L"tRuE", false, kBlur},
        {L"false", L"true", false, kOff},  // forbidden, whatever the choice
        {L"", L"true", false, kOff},       // set but empty is not "true"
        {L"yes", L"true", false, kOff},        {std::nullopt, L"false", false, kOff},
        {std::nullopt, L"", false, kOff},      {std::nullopt, L"1", false, kOff},
        {std::nullopt, L"true", true, kOff},  // a virtual environment: always off
        {L"true", L"true", true, kOff},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VideoBackgroundMode({c.enable, c.value, c.virtualEnvironment}), c.mode)
            << (c.enable ? std::string(c.enable->begin(), c.enable->end()) : "unset") << " / "
            << std::string(c.value.begin(), c.value.end()) << " / " << c.virtualEnvironment;
    }
}

}  // namespace
