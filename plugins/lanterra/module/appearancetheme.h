#pragma once
// The colour theme's name as the appearance report gives it: "Default", "Dark" and
// "HighContrast" for those themes, the empty text for every other one.

#include <string>

std::string AppearanceThemeName(int theme);
