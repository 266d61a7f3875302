#pragma once
// zwv::UserAgentVisitorHandler: visits the browser's user agent; an edit, with *changed
// set, is what the back end takes. Held as a plain pointer.

#include <string>

#include "webview/zeventhandler.h"

namespace zwv {

class UserAgentVisitorHandler : public ZEventHandler {
public:
    virtual void Visit(std::wstring& userAgent, bool* changed) = 0;  // 1
};

}  // namespace zwv
