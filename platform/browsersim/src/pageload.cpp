/*
 * Sorts an address into one of three ways of loading and runs the fetching one off the UI thread.
 */
#include "browsersim/pageload.h"

#include <memory>

#include "browsersim/siteaddress.h"
#include "plekcoreutils/threadutils.h"
#include "win32/uiqueue.h"

namespace browsersim {

LoadKind KindOfLoad(std::string_view url, bool failureScripted) {
    // A scripted failure wins over everything, "about:blank" included.
    if (!failureScripted && url == "about:blank") {
        return LoadKind::Blank;
    }
    return failureScripted || !IsWebAddress(url) ? LoadKind::Failure : LoadKind::Fetch;
}

void FetchOnPool(std::string url, const std::string& taskName,
                 std::function<void(const FetchedPage&)> deliver) {
    PlekCoreUtils::ThreadUtils::runInThreadPool(
        [url = std::move(url), deliver = std::move(deliver)] {
            // The page is shared, so copies of the posted callable copy a pointer and not the
            // body.
            auto page = std::make_shared<FetchedPage>(FetchPage(url));
            win32::uiqueue::post([deliver, page] { deliver(*page); });
        },
        taskName);
}

}  // namespace browsersim
