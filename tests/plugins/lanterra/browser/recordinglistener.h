#pragma once
// The framework's listener for the engines' tests: every page reported, in order.

#include <string>
#include <vector>

#include "qarn/ssobrowserlistener.h"

namespace browsertest {

struct ReportedPage {
    int result = 0;
    std::string url;
    std::string html;
    bool operator==(const ReportedPage&) const = default;
};

class RecordingListener final : public QarnUnified::SSOBrowserListener {
public:
    void OnNavigationResult(QarnUnified::NavigationResultEnum::NavigationResult result, std::string_view url,
                            std::string_view pageHtml) override {
        pages.push_back({static_cast<int>(result), std::string(url), std::string(pageHtml)});
    }
    std::vector<ReportedPage> pages;
};

}  // namespace browsertest
