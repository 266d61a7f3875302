#pragma once
// How the browser stand-ins load an address: "about:blank" at once and empty, a failure
// the simulation scripted or an address that is no web address at once as a failure,
// any other through FetchPage on a pool thread, its page handed back on the UI thread.

#include <functional>
#include <string>
#include <string_view>

#include "browsersim/pagefetch.h"

namespace browsersim {

enum class LoadKind { Blank, Failure, Fetch };

LoadKind KindOfLoad(std::string_view url, bool failureScripted);

// Fetches the page on a pool thread (the task named `taskName`) and hands it to
// `deliver` on the UI thread, through the UI queue.
void FetchOnPool(std::string url, const std::string& taskName,
                 std::function<void(const FetchedPage&)> deliver);

}  // namespace browsersim
