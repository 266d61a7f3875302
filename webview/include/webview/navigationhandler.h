#pragma once
// zwv::NavigationHandler: the progress of one navigation that the caller asked for. Held
// as a plain pointer: the caller keeps it alive until the navigation has completed. Each
// answers a status that the library ignores.

#include <string>

#include "webview/zeventhandler.h"

namespace zwv {

class NavigationHandler : public ZEventHandler {
public:
    virtual long OnNavigationNotice1(const std::wstring& url) = 0;                 // 1
    virtual long OnNavigationNotice2(const std::wstring& url) = 0;                 // 2
    virtual long OnNavigationCompleted(const std::wstring& url, long status) = 0;  // 3
};

}  // namespace zwv
