#pragma once
// What a tab's icon address names, as the host gives it: a web address to download, or
// a local file ("file:///" or "file://" at its start). The placeholder "%QuelvoTheme%"
// stands for the current colour theme's name; its first occurrence gives way to that
// name, the text around it kept.

#include <string>
#include <string_view>

inline constexpr std::wstring_view kThemePlaceholder = L"%QuelvoTheme%";

// The theme's name in icon addresses: 0 "default", 1 "light", 2 "dark", 3 "distinct",
// 4 "highcontrast", the empty text for any other number.
std::wstring IconThemeName(int theme);

bool HasThemePlaceholder(std::wstring_view address);

// The address with the placeholder's first occurrence replaced by the theme's name.
std::wstring WithIconTheme(std::wstring_view address, int theme);

struct TabIconSource {
    enum class Kind {
        Download,   // a web address
        LocalFile,  // `path` names the file
        Nothing,    // "file://" elsewhere than at the start: nothing is loaded
    };
    Kind kind = Kind::Download;
    std::wstring path;
};

// What the address names. A local file's path is the text after "file://", so that
// "file:///home/user/icon.png" names "/home/user/icon.png" (the leading separator of an
// absolute path on this platform; "file:///C:/icon.png" names "/C:/icon.png"). An
// address with "file://" anywhere but at its start names nothing: such an address never
// reaches a file elsewhere nor the network.
TabIconSource IconSourceOf(std::wstring_view address);
