#pragma once
// The library's colour skins: the five themes, their display names, the current theme
// of the process and the skin resource of each theme.

#include <cstdint>
#include <string>

class SkinColorUtils {
public:
    enum ThemeType : int {
        Default = 0,
        Light = 1,
        Dark = 2,
        Distinct = 3,
        HighContrast = 4,
    };

    SkinColorUtils() = delete;

    // "Default", "Light", "Dark", "Distinct" or "HighContrast"; the empty text for a
    // number that is no theme.
    static std::wstring GetThemeNameFromType(ThemeType type);

    // The current theme; Default until a theme is set. Any thread may ask.
    static ThemeType GetCurrentTheme();
    // Makes `type` the current theme; a number that is no theme changes nothing.
    static void SetCurrentTheme(ThemeType type);
    static bool IsDefaultTheme();
    static bool IsDistinctTheme();

    // The name of the skin resource of the current theme, which a client loads into the
    // library when its theme changes (CVexaApp::LoadVexaResource with no layout name):
    // "SKIN_DEFAULT.XML", "SKIN_LIGHT.XML", "SKIN_DARK.XML", "SKIN_DISTINCT.XML" or
    // "SKIN_HIGHCONTRAST.XML".
    static std::wstring GetCurrentThemeSkinRes();

    // The current theme's colour (0xAARRGGBB) for a theme colour index. Nothing is
    // painted here, so the colour only tells the theme and the index apart: fully opaque,
    // the theme in the red byte and the index in the low 16 bits.
    static std::uint32_t GetThemeSkinColor(int colorIndex);
};
