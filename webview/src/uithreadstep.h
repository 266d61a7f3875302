#pragma once
// A step of the library for the UI thread, through the poster that the library was given
// (webview/zwebviewapp.h); at once without one.

#include <functional>

namespace zwv {

void RunOnUiThread(std::function<void()> step);

}  // namespace zwv
