#pragma once
// HTML pages that a module holds as resources of type "HTML" (the resource compiler's
// RT_HTML), each under its name: the page's text as UTF-8.

#include <string>

#include "win32/types.h"

namespace pluginresources {

// The resource type of the pages.
inline constexpr const wchar_t* HtmlResourceType = L"HTML";

// The text of the module's page `name` (UTF-8, without the byte-order mark a page may
// start with), or the empty text when the module holds no such page.
std::string LoadHTML(HINSTANCE module, const std::wstring& name);

}  // namespace pluginresources
