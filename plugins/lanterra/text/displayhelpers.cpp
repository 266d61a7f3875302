/*
 * Turns counts, theme names, settings, sign-in states and DPI values into what windows display.
 * The functions stand alone, except that RescaleWindowForDpi takes the current DPI from
 * GetWindowDpi and GetUXModel judges each text it finds with IsModern. Lookups that find nothing
 * end in a fixed fallback: the default theme, the modern model, -1 or 96.
 */
#include "text/displayhelpers.h"

#include <array>
#include <map>
#include <sstream>

#include "common/globalconstants.h"
#include "oq/skincolorutils.h"
#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/propertyfileutil.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/stringutils.h"
#include "win32/messages.h"
#include "win32/muldiv.h"
#include "win32/window.h"

namespace {

constexpr int DefaultDpi = 96;
constexpr int MaxBadgeCount = 99;
constexpr const wchar_t* OverflowBadgeText = L"99+";
// The single-precision 0.4895833, widened: just under one half, so that a scaled size
// lying exactly halfway between two integers rounds toward zero.
constexpr double DpiRounding = 0.4895833134651184;

bool IsModern(const std::wstring& text) {
    return quelvoutils::caseInsensitiveStringEquals(text, SettingValues::Modern);
}

std::wstring ReadBootstrapUXModel() {
    const PlekCoreUtils::PropertyFileUtil bootstrap(PlekCoreUtils::FileUtils::getBootstrapFilePath());
    return PlekCoreUtils::toWideString(bootstrap.getValue(PlekCoreUtils::toString(ConfigKeys::UXModel)));
}

const std::map<int, int>& ProgressStringIds() {
    // Built on first use; concurrent first callers wait until it is complete.
    static const std::map<int, int> table = {
        {4, 218},  // discovering services: "Finding services..."
        {3, 219},  // signing in: "Signing in..."
        {1, 220},  // signing out: "Signing out..."
    };
    return table;
}

}  // namespace

BSTR GetBadgeText(int count) {
    if (count < 1) {
        return nullptr;
    }
    if (count > MaxBadgeCount) {
        return SysAllocString(OverflowBadgeText);
    }
    std::wostringstream text;
    text << count;
    return SysAllocString(text.str().c_str());
}

void SetSkinThemeByName(const std::wstring& name) {
    // The default theme is not a candidate, because a name that matches none of these four selects
    // it after the loop.
    constexpr std::array<SkinColorUtils::ThemeType, 4> candidates = {
        SkinColorUtils::Distinct, SkinColorUtils::HighContrast, SkinColorUtils::Dark, SkinColorUtils::Light};
    for (const auto type : candidates) {
        if (quelvoutils::caseInsensitiveStringEquals(name, SkinColorUtils::GetThemeNameFromType(type))) {
            SkinColorUtils::SetCurrentTheme(type);
            return;
        }
    }
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Default);
}

bool GetUXModel(bool override, const std::shared_ptr<QarnUnified::ConfigService>& configService) {
    if (override) {
        return true;
    }
    // The bootstrap file is read before the service is asked, yet its value counts only when the
    // service defines neither setting.
    const std::wstring bootstrapValue = ReadBootstrapUXModel();
    if (configService) {
        const auto configured = configService->getConfigValue(ConfigKeys::UXModel);
        const auto userSet = configService->getConfigValue(ConfigKeys::UXModelUserSet);
        // A defined setting decides whatever its text: a user value of "Classic" returns false
        // even when the configured value is "Modern", and so does a defined but empty one.
        if (userSet->isDefined()) {
            return IsModern(userSet->getValue());
        }
        if (configured->isDefined()) {
            return IsModern(configured->getValue());
        }
    }
    if (!bootstrapValue.empty()) {
        return IsModern(bootstrapValue);
    }
    return true;
}

int GetProgressStringId(int state) {
    const auto& table = ProgressStringIds();
    const auto it = table.find(state);
    return it == table.end() ? -1 : it->second;
}

int GetWindowDpi(const OQ::CVexaWindow& window) {
    if (window.IsNull()) {
        return DefaultDpi;
    }
    const int dpi = vexaGetDPI(window.GetHandle());
    // Replacing 0 here also keeps RescaleWindowForDpi from dividing by zero.
    return dpi == 0 ? DefaultDpi : dpi;
}

void RescaleWindowForDpi(const OQ::CVexaWindow& window, int newDpi) {
    if (newDpi <= 0 || window.IsNull()) {
        return;
    }
    RECT rect;
    GetWindowRect(vexaGetHWND(window.GetHandle()), &rect);
    const int currentDpi = GetWindowDpi(window);
    // Each edge is scaled, so the position changes along with the size: from 96 to 144 DPI, edges
    // at 100 and 300 move to 150 and 450.
    RECT scaled{MulDiv(rect.left, newDpi, currentDpi), MulDiv(rect.top, newDpi, currentDpi),
                MulDiv(rect.right, newDpi, currentDpi), MulDiv(rect.bottom, newDpi, currentDpi)};
    const WORD dpiWord = static_cast<WORD>(newDpi);
    // The message carries the address of a local rectangle, so it must be sent and not posted: the
    // receiver has to read it before this function returns.
    vexaSendMessage(window.GetHandle(), WM_DPICHANGED, MAKELONG(dpiWord, dpiWord),
                    reinterpret_cast<LPARAM>(&scaled));
}

int ScaleForDpi(float value, float dpi) {
    // A value of 5 at 144 dpi gives 5 * 144 / 96 = 7.5; adding 0.4895833 makes about 7.99, which
    // the cast truncates to 7. Negative values subtract instead, so -5 gives -7.
    const float scaled = value * dpi / static_cast<float>(DefaultDpi);
    const double widened = scaled;
    return static_cast<int>(value >= 0 ? widened + DpiRounding : widened - DpiRounding);
}
