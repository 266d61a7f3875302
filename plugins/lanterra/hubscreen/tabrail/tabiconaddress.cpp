/*
 * Sorts a tab's icon address into download, local file or nothing, and fills the theme's name into
 * it, as plain text work without state.
 */
#include "hubscreen/tabrail/tabiconaddress.h"

#include <array>

namespace {

constexpr std::wstring_view kFilePrefix = L"file://";
constexpr std::array<const wchar_t*, 5> kThemeNames = {L"default", L"light", L"dark", L"distinct",
                                                       L"highcontrast"};

}  // namespace

std::wstring IconThemeName(int theme) {
    if (theme < 0 || static_cast<std::size_t>(theme) >= kThemeNames.size()) {
        return {};
    }
    return kThemeNames[static_cast<std::size_t>(theme)];
}

bool HasThemePlaceholder(std::wstring_view address) { return address.find(kThemePlaceholder) != std::wstring_view::npos; }

std::wstring WithIconTheme(std::wstring_view address, int theme) {
    const std::size_t at = address.find(kThemePlaceholder);
    if (at == std::wstring_view::npos) {
        return std::wstring(address);
    }
    // With theme 2, "a/%QuelvoTheme%/b.png" becomes "a/dark/b.png"; a number outside 0 to 4 leaves
    // "a//b.png".
    return std::wstring(address.substr(0, at)) + IconThemeName(theme) +
           std::wstring(address.substr(at + kThemePlaceholder.size()));
}

TabIconSource IconSourceOf(std::wstring_view address) {
    const std::size_t at = address.find(kFilePrefix);
    if (at == std::wstring_view::npos) {
        return {TabIconSource::Kind::Download, {}};
    }
    if (at != 0) {
        return {TabIconSource::Kind::Nothing, {}};
    }
    return {TabIconSource::Kind::LocalFile, std::wstring(address.substr(kFilePrefix.size()))};
}
