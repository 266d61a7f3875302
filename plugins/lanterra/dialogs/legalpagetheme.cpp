/*
 * Recolours the page by text replacement, one colour pair after another over the same string; a
 * theme number other than 2 and 4 returns it unchanged.
 */
#include "dialogs/legalpagetheme.h"

#include <utility>

#include "quelvoutils/stringutils.h"

namespace {

constexpr int kDarkTheme = 2;
constexpr int kHighContrastTheme = 4;

// Order matters: white is searched for first and written later, for #3F444C, so that new white is
// not darkened.
constexpr std::pair<const wchar_t*, const wchar_t*> kDarkColours[] = {
    {L"background-color: #FFFFFF;", L"background-color: #24282B;"},
    {L"color: #000000;", L"color: #E6E8E8;"},
    {L"color: #40454d;", L"color: #B4B6B8;"},
    {L"-webkit-link", L"#1DC4F2"},
    {L"#3F444C", L"#FFFFFF"},
    {L"#e5e5e5", L"#929596"},
    {L"#888", L"#B4B6B8"},
    {L"#555", L"#D2D5D6"},
};

}  // namespace

std::wstring ThemedLegalPage(std::wstring page, int theme) {
    if (theme != kDarkTheme && theme != kHighContrastTheme) {
        return page;
    }
    for (const auto& [light, dark] : kDarkColours) {
        quelvoutils::replaceAll(page, light, dark);
    }
    return page;
}
