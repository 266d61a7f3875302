/*
 * Maps the theme constants of SkinColorUtils to fixed names with one switch.
 */
#include "module/appearancetheme.h"

#include "oq/skincolorutils.h"

std::string AppearanceThemeName(int theme) {
    switch (theme) {
        case SkinColorUtils::Default:
            return "Default";
        case SkinColorUtils::Dark:
            return "Dark";
        case SkinColorUtils::HighContrast:
            return "HighContrast";
        default:
            return {};
    }
}
