/*
 * Holds one current theme for the whole process and derives names from it. The value is atomic, so
 * threads may read and set it without a lock.
 */
#include "oq/skincolorutils.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cwctype>

namespace {

// Indexed by the ThemeType value, so the order must match the enum; the array's size is also the
// limit that IsTheme checks.
constexpr std::array<const wchar_t*, 5> ThemeNames = {L"Default", L"Light", L"Dark", L"Distinct",
                                                      L"HighContrast"};

bool IsTheme(int type) { return type >= 0 && type < static_cast<int>(ThemeNames.size()); }

std::atomic<int> g_currentTheme{SkinColorUtils::Default};

}  // namespace

std::wstring SkinColorUtils::GetThemeNameFromType(ThemeType type) {
    if (!IsTheme(type)) {
        return {};
    }
    return ThemeNames[static_cast<std::size_t>(type)];
}

SkinColorUtils::ThemeType SkinColorUtils::GetCurrentTheme() {
    return static_cast<ThemeType>(g_currentTheme.load());
}

// A value outside the table is ignored and the earlier theme stays, which keeps later name lookups
// in range.
void SkinColorUtils::SetCurrentTheme(ThemeType type) {
    if (!IsTheme(type)) {
        return;
    }
    g_currentTheme.store(type);
}

bool SkinColorUtils::IsDefaultTheme() { return GetCurrentTheme() == Default; }

bool SkinColorUtils::IsDistinctTheme() { return GetCurrentTheme() == Distinct; }

// The name is put in upper case to form the resource name: Dark gives "SKIN_DARK.XML".
std::wstring SkinColorUtils::GetCurrentThemeSkinRes() {
    std::wstring name = GetThemeNameFromType(GetCurrentTheme());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); });
    return L"SKIN_" + name + L".XML";
}
