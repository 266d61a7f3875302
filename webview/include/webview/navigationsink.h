#pragma once
// zwv::NavigationSink: the progress of every navigation of the browser. Each answers a
// status that the library ignores.

#include <cstdint>
#include <string>

#include "webview/zeventsink.h"

namespace zwv {

class NavigationSink : public virtual ZEventSink {
public:
    virtual long OnNavigationNotice1(std::uint64_t navigationId, const std::wstring& url) = 0;  // 1
    virtual long OnNavigationNotice2(std::uint64_t navigationId, const std::wstring& url) = 0;  // 2
    virtual long on_NavigationCompleted(std::uint64_t navigationId, const std::wstring& url,
                                        long status) = 0;  // 3
};

}  // namespace zwv
