#pragma once
// The folder of the module that holds the web-view client library (the plug-in's
// library), without a trailing separator; the back ends are loaded from there. "" when
// the module cannot be found.

#include <string>

namespace zwv {

std::wstring LibraryFolder();

}  // namespace zwv
