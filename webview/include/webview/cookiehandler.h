#pragma once
// zwv::CookieHandler: the cookies of an address, one call each. Held as a plain pointer.

#include <string>

#include "webview/zeventhandler.h"

namespace zwv {

struct CookieRecord {
    std::wstring name;
    std::wstring value;
    std::wstring domain;
    std::wstring path;
    double expiry = 0;
    // The cookie ends with the browser.
    bool nonPersistent = false;
    bool httpOnly = false;
    std::wstring sameSite;
    bool secure = false;
};

class CookieHandler : public ZEventHandler {
public:
    virtual void OnCookie(const CookieRecord& cookie) = 0;  // 1
};

}  // namespace zwv
