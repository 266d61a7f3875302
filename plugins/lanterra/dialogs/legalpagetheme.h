#pragma once
// The legal-notice page in the colours of a theme. The pages are written for the light
// themes; the dark and the high-contrast theme get the page with its colours replaced.

#include <string>

// The page as the theme shows it: for theme 2 (dark) and 4 (high contrast) every
// occurrence of the page's light colours replaced, in this order: the white background,
// the black headings, the grey body text, the links, the emphasised passage and the
// scroll bar's three shades; the other themes (0 default, 1 light, 3 distinct) keep the
// page as it is.
std::wstring ThemedLegalPage(std::wstring page, int theme);
