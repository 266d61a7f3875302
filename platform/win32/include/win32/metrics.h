#pragma once
// System metrics and system parameters.
//
// GetSystemMetrics answers, until a simulation control changes them, the values of a
// desktop at 96 DPI: SM_CYCAPTION 23, SM_CXBORDER and SM_CYBORDER 1, SM_CXFIXEDFRAME and
// SM_CYFIXEDFRAME 3, SM_CXFRAME and SM_CYFRAME 4, SM_CXPADDEDBORDER 4, SM_CXICON and
// SM_CYICON 32, SM_CXSMICON and SM_CYSMICON 16, SM_CXMINTRACK 136, SM_CYMINTRACK 39,
// SM_CXMINIMIZED 160, SM_CYMINIMIZED 28. The screen metrics follow the monitors:
// SM_CXSCREEN and SM_CYSCREEN the primary monitor, SM_XVIRTUALSCREEN to SM_CYVIRTUALSCREEN
// the rectangle around all of them, SM_CMONITORS their number, SM_CXMAXTRACK and
// SM_CYMAXTRACK the virtual screen with a frame on each side. Any other index answers 0.

#include "win32/types.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXFIXEDFRAME = 7;
inline constexpr int SM_CYFIXEDFRAME = 8;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXSIZEFRAME = SM_CXFRAME;  // the same metric under its other name
inline constexpr int SM_CYSIZEFRAME = SM_CYFRAME;
inline constexpr int SM_CXMINTRACK = 34;
inline constexpr int SM_CYMINTRACK = 35;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;
inline constexpr int SM_CXMINIMIZED = 57;
inline constexpr int SM_CYMINIMIZED = 58;
inline constexpr int SM_CXMAXTRACK = 59;
inline constexpr int SM_CYMAXTRACK = 60;
inline constexpr int SM_XVIRTUALSCREEN = 76;
inline constexpr int SM_YVIRTUALSCREEN = 77;
inline constexpr int SM_CXVIRTUALSCREEN = 78;
inline constexpr int SM_CYVIRTUALSCREEN = 79;
inline constexpr int SM_CMONITORS = 80;
inline constexpr int SM_CXPADDEDBORDER = 92;

inline constexpr UINT SPI_GETHIGHCONTRAST = 0x0042;
inline constexpr UINT SPI_SETHIGHCONTRAST = 0x0043;  // wParam of the WM_SETTINGCHANGE it causes

inline constexpr DWORD HCF_HIGHCONTRASTON = 0x1;
inline constexpr DWORD HCF_AVAILABLE = 0x2;

struct HIGHCONTRASTW {
    UINT cbSize = 12;
    DWORD dwFlags = 0;
    LPWSTR lpszDefaultScheme = nullptr;
};

extern "C" {
int GetSystemMetrics(int index);
// SPI_GETHIGHCONTRAST: `parameter` points to a HIGHCONTRASTW whose cbSize is 12; its
// flags get HCF_AVAILABLE and, while high contrast is on, HCF_HIGHCONTRASTON; the scheme
// name is empty. FALSE for any other action or record.
BOOL SystemParametersInfoW(UINT action, UINT size, LPVOID parameter, UINT iniFlags);
}
